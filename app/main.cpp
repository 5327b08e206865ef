#include "app/app_options.h"

int main() { return 0; }
