trivanta_test(test_platform GUI platform/test_report.cpp platform/test_pagination.cpp platform/test_chart.cpp platform/test_stile.cpp
              platform/test_processo.cpp platform/test_parallelo.cpp platform/test_memoria.cpp
              platform/test_fileio.cpp)
