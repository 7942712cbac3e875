# Settings shared by every target: link quorvane_settings.
add_library(quorvane_settings INTERFACE)
target_compile_features(quorvane_settings INTERFACE cxx_std_20)
target_compile_options(quorvane_settings INTERFACE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
target_compile_definitions(quorvane_settings INTERFACE QT_NO_CAST_FROM_ASCII)

# Collects the sources of one folder; new files join the build at the next configure.
function(quorvane_sources out dir)
  file(GLOB found CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  if(NOT found)
    message(FATAL_ERROR "${dir} holds no sources")
  endif()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Makes the headers of src/FOLDER reachable as "FOLDER/..." for TARGET and whatever links it,
# and for nothing else: each target's include root holds a link to its own folder only, so a
# header of a layer that a target does not link is not found.
function(quorvane_expose_headers target folder)
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  set(link ${root}/${folder})
  get_filename_component(parent ${link} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${link} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()
