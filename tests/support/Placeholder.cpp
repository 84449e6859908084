// Nothing here yet: the folder's library needs one unit.
