// The pictures that scenes of other groups show too (the frame's buttons in every activity, the
// makeup table's accessories carried into the dress-up room, ...): the manifest lists those
// groups ("scenes="), so that a scene's pictures are fetched wherever they come from, and the
// atlas packs such a picture on a page of its own set of groups, shared by exactly the scenes
// that show it, not on one group's page that the other scene would load whole for it.
// A game test opens every scene and holds this table to what they draw.
#pragma once
#include <string>
#include <vector>

namespace art {

// The other groups that show `name` (a shell pattern of the table matched), none for most.
std::vector<std::string> alsoShownIn(const std::string& name);

// The key of the pages a picture goes on: its group, or its group and the others that show
// it, sorted and joined with '+'.
std::string pageGroup(const std::string& group, const std::string& name);

}  // namespace art
