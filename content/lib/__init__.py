"""What every folder of the pack builds with: the pipeline, drawing helpers and the writers of each file format."""
