namespace { int unused_placeholder3; }
