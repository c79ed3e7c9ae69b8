# Run at install time after every other folder's rules: compresses the manual pages
# installed so far in place, as Debian keeps them (gzip -9n: no name or time stamp inside),
# and renames them in the list of installed files. ZORVANE_GZIP names gzip.
set(installed)
foreach(file IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
    if(file MATCHES "/man/man[1-9]/[^/]+\\.[1-9]$")
        # The list leaves out DESTDIR, where the files really are.
        set(page $ENV{DESTDIR}${file})
        execute_process(COMMAND ${ZORVANE_GZIP} -9nf ${page} RESULT_VARIABLE failed)
        if(failed)
            message(FATAL_ERROR "Could not compress ${page}")
        endif()
        string(APPEND file .gz)
    endif()
    list(APPEND installed ${file})
endforeach()
set(CMAKE_INSTALL_MANIFEST_FILES ${installed})
