add_dependencies(test_e2e veskhost)
