#include "SampleModels.h"

namespace quenoro::test {

TestModel cantilever() {
    TestModel model;
    model.nodes.resize(2);
    model.nodes[0].fixed = {1, 1, 1};
    model.nodes[1].x = 4;
    model.nodes[1].load = {0, -10, 0};
    model.bars.resize(1);
    return model;
}

TestModel shallowTruss(double downwardLoad, bool nonlinear) {
    TestModel model;
    model.nonlinear = nonlinear;
    model.nodes.resize(3);
    model.nodes[0].fixed = model.nodes[1].fixed = {1, 1, 0};
    model.nodes[1].x = 8;
    model.nodes[2].x = 4;
    model.nodes[2].y = 1;
    model.nodes[2].load = {0, -downwardLoad, 0};
    model.bars.resize(2);
    model.bars[0].end = model.bars[1].end = 3;
    model.bars[1].start = 2;
    for (TestBar& bar : model.bars)
        bar.frame = false;
    return model;
}

} // namespace quenoro::test
