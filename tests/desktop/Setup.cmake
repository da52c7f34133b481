add_dependencies(${target} desktop)
