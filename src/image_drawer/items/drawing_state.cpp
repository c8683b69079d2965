#include "drawing_state.h"

#include <QGraphicsScene>
#include <QVariant>

namespace Y_Image_Drawer_GUI {

bool mouse_mode = true;
int arrow_level = 1;
int tip_counter = 0;

void set_tip_counter(int number)
{
    tip_counter = std::max(number, 0);
}

void set_scene_flag(QGraphicsScene* scene, const char* flag, bool value)
{
    if (scene)
        scene->setProperty(flag, value);
}

} // namespace Y_Image_Drawer_GUI
