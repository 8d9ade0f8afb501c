add_window_test(test_form2 SOURCES test_form2.cpp LIBS orvane_ui)
