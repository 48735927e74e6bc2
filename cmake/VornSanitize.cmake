# -DVORN_SANITIZE=ON builds everything with AddressSanitizer (leaks included) and
# UndefinedBehaviorSanitizer; any finding stops the program, so a test that trips one fails.
option(VORN_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(VORN_SANITIZE)
  set(vorn_sanitize_flags -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${vorn_sanitize_flags})
  add_link_options(${vorn_sanitize_flags})
endif()
# GCC's instrumentation makes it report "may be used uninitialized" inside the standard library's own
# std::regex state (GCC 12), which is no fault of ours; the sanitizer build leaves that warning to the
# plain build, which keeps it.
if(VORN_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-Wno-maybe-uninitialized)
endif()
