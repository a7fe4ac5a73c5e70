trivanta_test(test_planner GUI USES fleet SOURCES planner/Avvio.cpp
              planner/test_giorni.cpp planner/test_giorno.cpp planner/test_intervallo.cpp
              planner/test_scheda_planning.cpp planner/test_riepilogo.cpp planner/test_salva_planning.cpp
              planner/test_giorni_persi.cpp planner/test_storia_planning.cpp
              planner/Planner.h)
