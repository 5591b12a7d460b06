#pragma once

class Device;

/// Gives a device a handful of rituals with some months of pearls up to its today, the same every time.
void addSampleData(const Device &device);
