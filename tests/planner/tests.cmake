trivanta_test(test_giorni_planner planner/test_giorni.cpp)
trivanta_test(test_planning GUI planner/test_planning.cpp planner/Planner.h)
trivanta_test(test_giorno GUI planner/test_giorno.cpp planner/Planner.h)
