# Delay-loaded system DLLs: a DLL that only some commands use is loaded at its first
# call, not at every program start (under Wine each such DLL costs a start some
# 10 to 40 ms). For each DLL an import library of all its functions is made with
# dlltool's delay-import form from mingw-w64's own import library; linked before that
# one, it takes every call to the DLL, and mingw-w64's delayimp loads the DLL. The
# plain import library still gives the few constants that some of them hold.

find_program(ZELVO_NM ${ZELVO_TRIPLET}-nm REQUIRED)
find_program(ZELVO_DLLTOOL ${ZELVO_TRIPLET}-dlltool REQUIRED)

# zelvo_delay_imports(OUT DLL...): OUT gets the delay-import libraries of the DLLs,
# followed by delayimp.
function(zelvo_delay_imports out)
    set(libraries "")
    foreach(dll ${ARGN})
        find_library(ZELVO_IMPORT_${dll} NAMES lib${dll}.a REQUIRED)
        execute_process(COMMAND ${ZELVO_NM} -g --defined-only ${ZELVO_IMPORT_${dll}}
                        OUTPUT_VARIABLE symbols RESULT_VARIABLE result)
        if(NOT result EQUAL 0)
            message(FATAL_ERROR "Cannot read the import library ${ZELVO_IMPORT_${dll}}")
        endif()
        # The functions are the text symbols; the data and the __imp_ pointers are not.
        string(REGEX MATCHALL "[0-9a-fA-F]+ T [A-Za-z_][A-Za-z0-9_@]*" functions "${symbols}")
        list(TRANSFORM functions REPLACE "^[0-9a-fA-F]+ T " "")
        list(REMOVE_DUPLICATES functions)
        list(JOIN functions "\n" exports)
        set(def ${CMAKE_BINARY_DIR}/delayimports/${dll}.def)
        set(library ${CMAKE_BINARY_DIR}/delayimports/lib${dll}_delayed.a)
        file(WRITE ${def}.new "LIBRARY ${dll}.dll\nEXPORTS\n${exports}\n")
        file(COPY_FILE ${def}.new ${def} ONLY_IF_DIFFERENT)
        file(REMOVE ${def}.new)
        if(NOT EXISTS ${library} OR ${def} IS_NEWER_THAN ${library})
            execute_process(COMMAND ${ZELVO_DLLTOOL} --input-def ${def} --output-delaylib ${library}
                            --dllname ${dll}.dll RESULT_VARIABLE result)
            if(NOT result EQUAL 0)
                message(FATAL_ERROR "dlltool cannot make the delay-import library of ${dll}")
            endif()
        endif()
        add_library(delayed_${dll} STATIC IMPORTED GLOBAL)
        set_target_properties(delayed_${dll} PROPERTIES IMPORTED_LOCATION ${library})
        list(APPEND libraries delayed_${dll})
    endforeach()
    list(APPEND libraries delayimp)
    set(${out} ${libraries} PARENT_SCOPE)
endfunction()
