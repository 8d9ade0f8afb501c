# The condenser and evaporator flow-rate windows with their reports (offscreen).
add_window_test(test_form3_form9 SOURCES test_form3_form9.cpp LIBS orvane_ui)
target_compile_definitions(test_form3_form9 PRIVATE ORVANE_BUILD_DIR="${CMAKE_BINARY_DIR}/orvane")
# The reports are filled from the templates beside the executable.
add_dependencies(test_form3_form9 orvane_templates)
