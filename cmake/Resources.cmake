# The programs find data/ and fonts/ beside themselves. The data is linked, so an edit needs no build.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/data ${PROJECT_BINARY_DIR}/data SYMBOLIC)

function(sawline_font name package)
    file(GLOB_RECURSE candidates ${ARGN})
    if(NOT candidates)
        message(FATAL_ERROR "A font is missing: install ${package}.")
    endif()
    list(GET candidates 0 font)
    configure_file(${font} ${PROJECT_BINARY_DIR}/fonts/${name}.font COPYONLY)
    if(EXISTS /usr/share/doc/${package}/copyright)
        configure_file(/usr/share/doc/${package}/copyright ${PROJECT_BINARY_DIR}/fonts/${name}.licence COPYONLY)
    endif()
endfunction()

sawline_font(Body fonts-mplus /usr/share/fonts/Mplus1-Black.*)
sawline_font(Title fonts-cherrybomb /usr/share/fonts/CherryBomb*)
