# Copies the file IN to OUT without the lines that contain DROP.
# Run as: cmake -DIN=<file> -DOUT=<file> -DDROP=<text> -P DropLines.cmake
file(STRINGS "${IN}" lines)
set(kept "")
foreach(line IN LISTS lines)
  string(FIND "${line}" "${DROP}" at)
  if(at EQUAL -1)
    string(APPEND kept "${line}\n")
  endif()
endforeach()
file(WRITE "${OUT}" "${kept}")
