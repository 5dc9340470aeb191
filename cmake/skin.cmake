# SPDX-License-Identifier: GPL-3.0-or-later
# The embedded pictures, in both renders, and the application icon as resources of a target.
function(add_skin_resources target)
  set(assets ${PROJECT_SOURCE_DIR}/assets)
  set(files ${assets}/icon-32.png)
  foreach(picture main_title next_button incorrect help about)
    list(APPEND files ${assets}/${picture}.png ${assets}/${picture}@2x.png)
  endforeach()
  # The sources of the help and about pictures, whose text screen readers read.
  list(APPEND files ${assets}/art/help.svg ${assets}/art/about.svg)
  qt_add_resources(${target} "skin" PREFIX "/" BASE ${assets} FILES ${files})
endfunction()
