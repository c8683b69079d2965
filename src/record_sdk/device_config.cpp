/*
 * Creates the one shared device_config on the first call; every later call gets the same object.
 */
#include "record_sdk/device_config.h"

device_config* device_config::instance()
{
    static device_config config;
    return &config;
}
