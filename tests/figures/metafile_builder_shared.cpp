// The hand-made metafiles and bitmaps of the platform tests serve the figure tests too.
#include "../platform/metafile_builder.cpp"
