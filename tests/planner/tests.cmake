trivanta_test(test_planner GUI planner/test_giorni.cpp planner/test_planning.cpp planner/test_giorno.cpp
              planner/Planner.h)
