namespace { int unused_placeholder; }
