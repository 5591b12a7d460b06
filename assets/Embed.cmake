# The rules behind the tables in CMakeLists.txt. Each adds to the directory property EMBEDDED_FILES.

# Serves a file as ":/assets/<name>".
function(embed name file)
    set_source_files_properties("${file}" PROPERTIES QT_RESOURCE_ALIAS "${name}")
    set_property(DIRECTORY APPEND PROPERTY EMBEDDED_FILES "${file}")
endfunction()

# Makes and serves ":/assets/<name>" by a command that takes the file to write as its last argument.
function(generate name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "COMMAND;DEPENDS")
    set(output "${CMAKE_CURRENT_BINARY_DIR}/${name}")
    cmake_path(GET output PARENT_PATH folder)
    file(MAKE_DIRECTORY "${folder}")
    add_custom_command(OUTPUT "${output}" COMMAND ${arg_COMMAND} "${output}" DEPENDS ${arg_DEPENDS}
                       WORKING_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" VERBATIM)
    embed("${name}" "${output}")
endfunction()

# picture(<name> <svg> <width>... [STYLE <css>] [USES <file that the svg refers to>...])
# Draws <name>.png at each width; a "%" in the name stands for the width.
function(picture name svg)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" STYLE USES)
    list(TRANSFORM arg_STYLE PREPEND --stylesheet= OUTPUT_VARIABLE styleOption)
    foreach(width IN LISTS arg_UNPARSED_ARGUMENTS)
        string(REPLACE % ${width} sizedName "${name}")
        generate("${sizedName}.png" COMMAND ${RSVG_CONVERT} --width=${width} ${styleOption} ${svg} --output
                 DEPENDS ${svg} ${arg_STYLE} ${arg_USES})
    endforeach()
endfunction()

# glyph(<name> <icon> <ink> <weight> <width>...)
# Draws a Bootstrap icon, or an SVG file of ours, in the colour that the variable <ink> holds.
# The weight thickens thin icons, in sixteenths of their width, so that they match the filled ones.
function(glyph name icon ink weight)
    if(NOT icon MATCHES "\\.svg$")
        set(icon "${BOOTSTRAP_ICONS}/${icon}.svg")
    endif()
    set(style "${CMAKE_CURRENT_BINARY_DIR}/styles/${ink}-${weight}.css")
    file(CONFIGURE OUTPUT "${style}" CONTENT
         "svg { color: ${${ink}}; stroke: currentColor; stroke-width: ${weight}; stroke-linejoin: round }")
    picture("${name}" "${icon}" ${ARGN} STYLE "${style}")
endfunction()

# Synthesises sounds/<name>.wav.
function(sound name)
    generate(sounds/${name}.wav COMMAND Python3::Interpreter sounds/synthesise.py ${name}
             DEPENDS sounds/synthesise.py)
endfunction()
