"""What the scene scripts (make_menu_scene.py, make_match_scene.py) have in common: the
palette, the scene-object records and the way a scene is written out."""
