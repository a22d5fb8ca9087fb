# Reflection generator and the functions that run it over a module's headers.
#
#   veskarin_reflect(<target> MODULE <Name> PACKAGE </Script/Name> HEADERS <h>... [DEPS <target>...]
#                    [REGISTRATION <source>])
#   veskarin_reflect_intrinsic(<target> MANIFEST <file>)
#
# veskarin_reflect generates into ${CMAKE_CURRENT_BINARY_DIR}/Generated/<Name>/,
# which becomes a PUBLIC include directory of <target>, and appends the
# generated sources to <target>: call it once the target's own sources are in.
# DEPS are targets given either function; their manifests (and theirs, in
# turn) tell the generator about the classes this module builds on.
# REGISTRATION names the module's registration file (a game's primary module
# registers itself there): it is compiled at the head of the generated unit,
# not on its own, so that the module registers before its classes queue. Each
# reflected target carries VESKARIN_REFLECT_MANIFEST (its own manifest) and
# VESKARIN_REFLECT_MANIFESTS (its own and all those it depends on).
#
# The generator is a host tool: in a cross build it is built separately with
# the host compiler, so it can run during the build.
include_guard(GLOBAL)

set(VESKARIN_REFLECT_SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}/../tools/reflect")
get_filename_component(VESKARIN_REFLECT_SOURCE_DIR "${VESKARIN_REFLECT_SOURCE_DIR}" ABSOLUTE)

if(NOT CMAKE_CROSSCOMPILING)
	if(NOT TARGET reflect)
		add_subdirectory("${VESKARIN_REFLECT_SOURCE_DIR}" "${CMAKE_BINARY_DIR}/tools/reflect")
	endif()
	set(VESKARIN_REFLECT_EXECUTABLE "$<TARGET_FILE:reflect>")
	set(VESKARIN_REFLECT_TARGET reflect)
	set(VESKARIN_REFLECT_DEPENDS reflect)
else()
	include(ExternalProject)
	set(VESKARIN_REFLECT_HOST_CXX "c++" CACHE STRING "Host C++ compiler that builds the reflection generator")
	set(veskarin_reflect_host_dir "${CMAKE_BINARY_DIR}/tools/reflect-host")
	if(CMAKE_HOST_WIN32)
		set(veskarin_reflect_host_exe "${veskarin_reflect_host_dir}/reflect.exe")
	else()
		set(veskarin_reflect_host_exe "${veskarin_reflect_host_dir}/reflect")
	endif()
	# No toolchain file is passed on, so the nested build targets the host.
	ExternalProject_Add(reflect_host
		SOURCE_DIR "${VESKARIN_REFLECT_SOURCE_DIR}"
		BINARY_DIR "${veskarin_reflect_host_dir}"
		CMAKE_ARGS
			"-DCMAKE_CXX_COMPILER=${VESKARIN_REFLECT_HOST_CXX}"
			-DCMAKE_BUILD_TYPE=Release
		INSTALL_COMMAND ""
		# Let the nested build notice edits to the generator's sources.
		BUILD_ALWAYS TRUE
		BUILD_BYPRODUCTS "${veskarin_reflect_host_exe}"
	)
	set(VESKARIN_REFLECT_EXECUTABLE "${veskarin_reflect_host_exe}")
	set(VESKARIN_REFLECT_TARGET reflect_host)
	set(VESKARIN_REFLECT_DEPENDS reflect_host "${veskarin_reflect_host_exe}")
endif()

# Every reflected target gets a <target>_reflect step that its dependents'
# steps can wait for, whether it runs the generator or only lists intrinsics.
function(veskarin_reflect_step target)
	if(TARGET ${target}_reflect)
		message(FATAL_ERROR "veskarin_reflect: target '${target}' is already reflected")
	endif()
	add_custom_target(${target}_reflect)
endfunction()

function(veskarin_reflect_intrinsic target)
	cmake_parse_arguments(PARSE_ARGV 1 arg "" "MANIFEST" "")
	if(arg_UNPARSED_ARGUMENTS OR NOT arg_MANIFEST)
		message(FATAL_ERROR "usage: veskarin_reflect_intrinsic(<target> MANIFEST <file>)")
	endif()
	get_filename_component(manifest "${arg_MANIFEST}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
	veskarin_reflect_step(${target})
	set_target_properties(${target} PROPERTIES
		VESKARIN_REFLECT_MANIFEST "${manifest}"
		VESKARIN_REFLECT_MANIFESTS "${manifest}")
endfunction()

function(veskarin_reflect target)
	cmake_parse_arguments(PARSE_ARGV 1 arg "" "MODULE;PACKAGE;REGISTRATION" "HEADERS;DEPS")
	if(arg_UNPARSED_ARGUMENTS OR NOT arg_MODULE OR NOT arg_PACKAGE OR NOT arg_HEADERS)
		message(FATAL_ERROR "usage: veskarin_reflect(<target> MODULE <Name> PACKAGE </Script/Name> HEADERS <h>... [DEPS <target>...] [REGISTRATION <source>])")
	endif()
	if(NOT TARGET ${target})
		message(FATAL_ERROR "veskarin_reflect: no target named '${target}'")
	endif()

	set(out_dir "${CMAKE_CURRENT_BINARY_DIR}/Generated/${arg_MODULE}")
	set(manifest "${out_dir}/${arg_MODULE}.reflect")
	set(stamp "${out_dir}/${arg_MODULE}.stamp")

	set(headers "")
	set(generated "")
	set(sources "")
	foreach(header IN LISTS arg_HEADERS)
		get_filename_component(header "${header}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
		get_filename_component(base "${header}" NAME_WLE)
		list(APPEND headers "${header}")
		list(APPEND generated "${out_dir}/${base}.generated.h" "${out_dir}/${base}.gen.cpp")
		list(APPEND sources "${out_dir}/${base}.gen.cpp")
	endforeach()
	list(APPEND sources "${out_dir}/${arg_MODULE}.init.gen.cpp")

	# Dependency manifests are read from the targets when the build is
	# generated, so DEPS may name targets reflected later in the configure.
	set(dep_manifests "")
	foreach(dep IN LISTS arg_DEPS)
		if(dep_manifests)
			string(APPEND dep_manifests "$<SEMICOLON>")
		endif()
		string(APPEND dep_manifests "$<GENEX_EVAL:$<TARGET_PROPERTY:${dep},VESKARIN_REFLECT_MANIFESTS>>")
	endforeach()
	set(dep_args "")
	if(arg_DEPS)
		# Spelled with $<SEMICOLON> so the expressions survive as one argument
		# until the build expands them.
		set(dep_manifests "$<REMOVE_DUPLICATES:${dep_manifests}>")
		set(dep_args "--dep$<SEMICOLON>$<JOIN:${dep_manifests},$<SEMICOLON>--dep$<SEMICOLON>>")
		# Deferred arguments are expanded only when the call runs, so bake them in now.
		set(check_args "[[${target}]]")
		foreach(dep IN LISTS arg_DEPS)
			string(APPEND check_args " [[${dep}]]")
		endforeach()
		cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]] CALL veskarin_reflect_check_deps ${check_args})")
	endif()

	# The generator rewrites only outputs whose content changed; the stamp
	# records that it ran, so it runs again only when an input changes.
	add_custom_command(
		OUTPUT "${stamp}"
		BYPRODUCTS ${generated} "${out_dir}/${arg_MODULE}.init.gen.cpp" "${manifest}"
		COMMAND "${VESKARIN_REFLECT_EXECUTABLE}"
			--module "${arg_MODULE}" --package "${arg_PACKAGE}" --out "${out_dir}" --manifest-out "${manifest}"
			${dep_args} ${headers}
		COMMAND "${CMAKE_COMMAND}" -E touch "${stamp}"
		DEPENDS ${VESKARIN_REFLECT_DEPENDS} ${headers} ${dep_manifests}
		COMMENT "Reflecting module ${arg_MODULE}"
		COMMAND_EXPAND_LISTS
		VERBATIM
	)
	veskarin_reflect_step(${target})
	target_sources(${target}_reflect PRIVATE "${stamp}")
	foreach(dep IN LISTS arg_DEPS)
		add_dependencies(${target}_reflect ${dep}_reflect)
	endforeach()
	add_dependencies(${target} ${target}_reflect)

	# The module's registration, then its classes in header order: static
	# initialisation follows it, and the engine relies on that. All in one
	# translation unit: the order of static initialisers across translation
	# units is the linker's (mingw runs them last to first), within one it is
	# the order written.
	set(unity "${out_dir}/${arg_MODULE}.registration.gen.cpp")
	set(unity_text "// Generated by the build for module ${arg_MODULE}; do not edit.\n")
	if(arg_REGISTRATION)
		get_filename_component(registration "${arg_REGISTRATION}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
		string(APPEND unity_text "#include \"${registration}\"\n")
		set_source_files_properties("${registration}" PROPERTIES HEADER_FILE_ONLY TRUE)
	endif()
	foreach(source IN LISTS sources)
		string(APPEND unity_text "#include \"${source}\"\n")
	endforeach()
	file(CONFIGURE OUTPUT "${unity}" CONTENT "${unity_text}" @ONLY)
	set_source_files_properties(${generated} ${sources} PROPERTIES GENERATED TRUE HEADER_FILE_ONLY TRUE)
	set_source_files_properties("${unity}" PROPERTIES OBJECT_DEPENDS "${stamp}")
	target_sources(${target} PRIVATE "${unity}")
	target_include_directories(${target} PUBLIC "${out_dir}")
	set(all_manifests "${manifest}")
	if(arg_DEPS)
		string(APPEND all_manifests ";${dep_manifests}")
	endif()
	set_target_properties(${target} PROPERTIES
		VESKARIN_REFLECT_MANIFEST "${manifest}"
		VESKARIN_REFLECT_MANIFESTS "${all_manifests}")
endfunction()

# Runs at the end of the configure: by then every DEPS target must be reflected.
function(veskarin_reflect_check_deps target)
	foreach(dep IN LISTS ARGN)
		if(NOT TARGET ${dep})
			message(FATAL_ERROR "veskarin_reflect(${target}): DEPS names '${dep}', which is not a target")
		endif()
		get_target_property(manifests ${dep} VESKARIN_REFLECT_MANIFESTS)
		if(NOT manifests)
			message(FATAL_ERROR "veskarin_reflect(${target}): DEPS target '${dep}' is not reflected; "
				"use veskarin_reflect or veskarin_reflect_intrinsic on it")
		endif()
	endforeach()
endfunction()
