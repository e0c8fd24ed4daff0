# zorv_idl_sources(<target> <file.idl>...
#                  [OPTIONS <option>...]
#                  [INCLUDE_DIRECTORIES <directory>...])
#
# Compiles each IDL file with zorv-idl into the target's own directory of generated code, adds the generated
# sources to the target, that directory to its include path, and the ORB library to what it links. OPTIONS are
# handed to the compiler as they stand (--any, --c++-skel, --poa-ties, ...); INCLUDE_DIRECTORIES are where an
# #include in the IDL looks, both for the compiler and for the dependency scan. A generated file is made again when
# its IDL file, any file that it includes, or the compiler changes.
function(zorv_idl_sources target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "OPTIONS;INCLUDE_DIRECTORIES")
  if(NOT arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "zorv_idl_sources(${target}) names no IDL file")
  endif()

  # The file names follow the options that choose them.
  set(header_suffix h)
  set(source_suffix cc)
  set(skeleton_suffix _skel)
  set(skeleton OFF)
  set(next "")
  foreach(option IN LISTS arg_OPTIONS)
    if(next)
      set(${next} ${option})
      set(next "")
    elseif(option STREQUAL "--hh-suffix")
      set(next header_suffix)
    elseif(option STREQUAL "--c++-suffix")
      set(next source_suffix)
    elseif(option STREQUAL "--skel-suffix")
      set(next skeleton_suffix)
    elseif(option STREQUAL "--c++-skel")
      set(skeleton ON)
    endif()
  endforeach()

  set(includes "")
  foreach(directory IN LISTS arg_INCLUDE_DIRECTORIES)
    get_filename_component(directory ${directory} ABSOLUTE)
    list(APPEND includes -I${directory})
  endforeach()

  set(output_dir ${CMAKE_CURRENT_BINARY_DIR}/zorv_idl/${target})
  file(MAKE_DIRECTORY ${output_dir})
  foreach(idl IN LISTS arg_UNPARSED_ARGUMENTS)
    get_filename_component(idl ${idl} ABSOLUTE)
    get_filename_component(name ${idl} NAME_WE)
    # The file's own directory is searched first, so that the include line of a file beside it names no directory.
    get_filename_component(idl_dir ${idl} DIRECTORY)
    set(header ${output_dir}/${name}.${header_suffix})
    set(outputs ${header} ${output_dir}/${name}.${source_suffix})
    if(skeleton)
      list(APPEND outputs ${output_dir}/${name}${skeleton_suffix}.${source_suffix})
    endif()
    set(depfile ${output_dir}/${name}.idl.d)
    add_custom_command(
      OUTPUT ${outputs}
      COMMAND ${ZORV_CPP} -M -MT ${header} -MF ${depfile} -D__ZORV_IDL__ -I${idl_dir} ${includes}
              -isystem ${ZORV_IDL_INCLUDE_DIR} ${idl}
      COMMAND Zorv::zorv-idl ${arg_OPTIONS} -I${idl_dir} ${includes} ${idl}
      MAIN_DEPENDENCY ${idl}
      DEPENDS Zorv::zorv-idl
      DEPFILE ${depfile}
      WORKING_DIRECTORY ${output_dir}
      COMMENT "Compiling ${name}.idl"
      VERBATIM)
    target_sources(${target} PRIVATE ${outputs})
  endforeach()
  target_include_directories(${target} PRIVATE ${output_dir})
  target_link_libraries(${target} PRIVATE Zorv::zorvlib)
endfunction()

find_program(ZORV_CPP cpp REQUIRED)
