# What the layout file fuzz entry runs, compiled into the fuzzer and into the
# corpus replay with the sanitizers on. The core library is linked after these
# for anything else they need.
set(PANELCREW_LAYOUTFILE_FUZZ_SOURCES
    ${CMAKE_SOURCE_DIR}/fuzz/layoutfilefuzz.cpp
    ${CMAKE_SOURCE_DIR}/src/layoutfile/ansicodec.cpp
    ${CMAKE_SOURCE_DIR}/src/layoutfile/layoutfilecommands.cpp
    ${CMAKE_SOURCE_DIR}/src/layoutfile/layoutfilereader.cpp
    ${CMAKE_SOURCE_DIR}/src/layoutfile/layoutfilewriter.cpp
    ${CMAKE_SOURCE_DIR}/src/layout/layouteditor.cpp
    ${CMAKE_SOURCE_DIR}/src/html/framesetwriter.cpp
    ${CMAKE_SOURCE_DIR}/src/app/texthelpers.cpp
)
set(PANELCREW_LAYOUTFILE_CORPUS ${CMAKE_SOURCE_DIR}/fuzz/corpus/layoutfile)

# The same for the icon reader of Windows program files.
set(PANELCREW_PEICON_FUZZ_SOURCES
    ${CMAKE_SOURCE_DIR}/fuzz/peiconfuzz.cpp
    ${CMAKE_SOURCE_DIR}/src/platform/peiconreader.cpp
)
set(PANELCREW_PEICON_CORPUS ${CMAKE_SOURCE_DIR}/fuzz/corpus/peicon)

# The same for the WAVE reader of the splash's sounds.
set(PANELCREW_WAVFILE_FUZZ_SOURCES
    ${CMAKE_SOURCE_DIR}/fuzz/wavfilefuzz.cpp
    ${CMAKE_SOURCE_DIR}/src/platform/wavfile.cpp
)
set(PANELCREW_WAVFILE_CORPUS ${CMAKE_SOURCE_DIR}/fuzz/corpus/wavfile)

# The same for the settings file's write-then-read round trip.
set(PANELCREW_SETTINGSFILE_FUZZ_SOURCES
    ${CMAKE_SOURCE_DIR}/fuzz/settingsfilefuzz.cpp
    ${CMAKE_SOURCE_DIR}/src/platform/inifile.cpp
    ${CMAKE_SOURCE_DIR}/src/layoutfile/ansicodec.cpp
)
set(PANELCREW_SETTINGSFILE_CORPUS ${CMAKE_SOURCE_DIR}/fuzz/corpus/settingsfile)
