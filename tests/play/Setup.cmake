# The kill test starts the real program after each kill.
add_dependencies(${target} velandra-drive)
