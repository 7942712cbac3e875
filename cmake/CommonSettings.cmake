# Settings shared by every target: link quorvane_settings.
add_library(quorvane_settings INTERFACE)
target_compile_features(quorvane_settings INTERFACE cxx_std_20)
target_compile_options(quorvane_settings INTERFACE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
target_compile_definitions(quorvane_settings INTERFACE QT_NO_CAST_FROM_ASCII)
target_include_directories(quorvane_settings INTERFACE ${PROJECT_SOURCE_DIR}/src)

# Collects the sources of one folder; new files join the build at the next configure.
function(quorvane_sources out dir)
  file(GLOB found CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  set(${out} ${found} PARENT_SCOPE)
endfunction()
