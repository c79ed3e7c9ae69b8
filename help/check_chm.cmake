# Fails the build when the help compiler left no file or an empty one, else copies it in place.
if(NOT EXISTS "${FILE}")
    message(FATAL_ERROR "The help compiler wrote no ${FILE}")
endif()
file(SIZE "${FILE}" size)
if(size EQUAL 0)
    message(FATAL_ERROR "The help compiler wrote an empty ${FILE}")
endif()
file(READ "${FILE}" magic LIMIT 4 HEX)
if(NOT magic STREQUAL "49545346") # "ITSF"
    message(FATAL_ERROR "${FILE} is not a compiled help file")
endif()
configure_file("${FILE}" "${TO}" COPYONLY)
file(TOUCH "${TO}")
