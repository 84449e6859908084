namespace { int unused_placeholder2; }
