/*
 * Keeps the refusal text and hands it to the catcher by value.
 */
#include "model/add_module_exception.h"

add_module_exception::add_module_exception(const QString &message) : m_message(message) {}

QString add_module_exception::message() const
{
    return m_message;
}
