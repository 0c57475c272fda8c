/*
 * Clones by copying the whole module, then giving the copy deep-copied project values.
 */
#include "model/DigitalModule.h"

#include <boost/make_shared.hpp>

BaseModule::base_module_t DigitalModule::clone() const
{
    auto copy = boost::make_shared<DigitalModule>(*this);
    copy->setProjectValues(deepCopy(projectValues()));
    return copy;
}
