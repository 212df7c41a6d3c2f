# The linker and how many links run at once.
#
# BASTION_LINKER: mold, lld, gold or bfd; empty (the default) takes the first of mold,
# lld and gold that the compiler can use, else the toolchain's default. Measured on the
# game's RelWithDebInfo link (bastion) on a loaded 15-core machine: bfd 49 s, gold 29 s,
# lld 12 s, mold 10 s; on the largest test program bfd 50 s, gold 23 s, lld 7 s, mold 6 s.
set(BASTION_LINKER "" CACHE STRING "The linker: mold, lld, gold or bfd (empty: the fastest found)")
include(CheckLinkerFlag)
set(_bastion_linker_used "")
if(BASTION_LINKER)
  check_linker_flag(CXX "-fuse-ld=${BASTION_LINKER}" BASTION_HAS_LINKER_${BASTION_LINKER})
  if(NOT BASTION_HAS_LINKER_${BASTION_LINKER})
    message(FATAL_ERROR "BASTION_LINKER=${BASTION_LINKER}: the compiler cannot link with it (is it installed?)")
  endif()
  set(_bastion_linker_used ${BASTION_LINKER})
else()
  foreach(_candidate mold lld gold)
    check_linker_flag(CXX "-fuse-ld=${_candidate}" BASTION_HAS_LINKER_${_candidate})
    if(BASTION_HAS_LINKER_${_candidate})
      set(_bastion_linker_used ${_candidate})
      break()
    endif()
  endforeach()
endif()
# BASTION_LINK_CHOICE: the option that picks it (empty for the default), for the checks
# that link a program of their own.
set(BASTION_LINK_CHOICE "")
if(_bastion_linker_used)
  set(BASTION_LINK_CHOICE -fuse-ld=${_bastion_linker_used})
  add_link_options(${BASTION_LINK_CHOICE})
else()
  set(_bastion_linker_used "the default")
endif()

# Links run in a pool of their own, as many at once as the memory available at
# configure time allows (BASTION_LINK_JOBS sets the number); the build's job count
# (scripts/jobs) stays the bound of all jobs together. A link of the largest test
# program with debug information peaks at about 2.5 GB (mold, lld, gold and bfd alike),
# and the sanitizers' check data makes their programs about twice as large; the
# compiles beside the links need their memory too, and on a machine several builds
# share, what is available at configure time is gone by the end of the build (three
# links per build there made the machine run out of memory). One link per 8 GB
# available, per 12 GB in the sanitizer and fuzz builds.
if(BASTION_SANITIZE OR BASTION_TSAN OR BASTION_FUZZ)
  set(_bastion_link_mib 12288)
else()
  set(_bastion_link_mib 8192)
endif()
cmake_host_system_information(RESULT _bastion_avail_mib QUERY AVAILABLE_PHYSICAL_MEMORY)
math(EXPR _bastion_link_jobs "${_bastion_avail_mib} / ${_bastion_link_mib}")
if(_bastion_link_jobs LESS 1)
  set(_bastion_link_jobs 1)
endif()
if(DEFINED BASTION_LINK_JOBS AND NOT BASTION_LINK_JOBS STREQUAL "")
  set(_bastion_link_jobs ${BASTION_LINK_JOBS})
endif()
# mold and lld link on every core by default, and as many links at once would run
# several times as many threads as there are cores (on a shared machine, every other
# build's too). Each link takes twice its share of the cores instead: a full pool keeps
# to about twice the cores, and a lone relink still runs on several.
cmake_host_system_information(RESULT _bastion_cores QUERY NUMBER_OF_LOGICAL_CORES)
math(EXPR _bastion_link_threads "2 * ${_bastion_cores} / ${_bastion_link_jobs}")
if(_bastion_link_threads LESS 1)
  set(_bastion_link_threads 1)
elseif(_bastion_link_threads GREATER _bastion_cores)
  set(_bastion_link_threads ${_bastion_cores})
endif()
if(_bastion_linker_used STREQUAL "mold")
  add_link_options(-Wl,--thread-count=${_bastion_link_threads})
elseif(_bastion_linker_used STREQUAL "lld")
  add_link_options(-Wl,--threads=${_bastion_link_threads})
endif()
set_property(GLOBAL PROPERTY JOB_POOLS bastion_link=${_bastion_link_jobs})
set(CMAKE_JOB_POOL_LINK bastion_link)
message(STATUS "Linker: ${_bastion_linker_used}; links at once: ${_bastion_link_jobs}, ${_bastion_link_threads} threads each")
