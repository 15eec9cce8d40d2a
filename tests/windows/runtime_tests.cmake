# The Windows side of the program on the real windows, run under Wine by run_windows_tests.sh.
add_executable(windows_test windows_test.cpp ../ui/shell_test_main.h ../ui/window_driver.h)
target_include_directories(windows_test PRIVATE ../ui)
target_link_libraries(windows_test PRIVATE ui shell Qt6::Test ll_warnings)
# The program's title comes from its executable's name, cut at the first dot: this one goes by
# "Liquidlimit", the title the installed LiquidLimit.exe has.
set_target_properties(windows_test PROPERTIES OUTPUT_NAME LiquidLimit.windows_test)

# The browser the tests register for http and https: it writes down the addresses it is given.
add_executable(url_recorder url_recorder.cpp)
target_link_options(url_recorder PRIVATE -municode -static)
target_link_libraries(url_recorder PRIVATE ll_warnings)
