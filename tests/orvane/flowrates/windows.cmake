add_window_test(test_form2 SOURCES test_form2.cpp LIBS orvane_ui)
add_window_test(test_reports SOURCES test_reports.cpp LIBS orvane_ui)
target_compile_definitions(test_reports PRIVATE ORVANE_BUILD_DIR="${CMAKE_BINARY_DIR}/orvane")
add_dependencies(test_reports orvane_templates)
