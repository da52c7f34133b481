add_dependencies(${target} desktop velandra-drive)
