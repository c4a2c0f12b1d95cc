# The count of the heap after many dialogs must not take what the allocator keeps in the cache of
# each thread, which fills over many rounds, for a leak.
list(APPEND test_properties ENVIRONMENT GLIBC_TUNABLES=glibc.malloc.tcache_count=0)
