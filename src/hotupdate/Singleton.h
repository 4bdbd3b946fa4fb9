#pragma once

#include "app/framework/SingleTon.h"

/// Base of the hot update's objects that exist once, from their first use.
template <class T>
using Singleton = SingleTon<T>;
