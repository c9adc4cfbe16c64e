// Reading a 12-megapixel progressive JPEG as a texture: the ten scans an
// encoder writes, beside a file of 2000 scans that is refused when its scan
// past the limit begins. The refusal should cost about what an ordinary read
// of the same picture does, never the seconds the whole file would take.
#include "../tests/player/JpegFixtures.h"
#include "BenchSupport.h"
#include "platform/Picture.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

constexpr int kW = 4000, kH = 3000;

void Decode(benchmark::State& state, const fixtures::Bytes& file, bool opens) {
    for (auto _ : state) {
        QImage img;
        const zv::PictureResult r = zv::DecodeJpeg(file.data(), file.size(), img);
        benchmark::DoNotOptimize(img);
        if (r.ok != opens) state.SkipWithError(r.ok ? "the file was read whole" : r.error.c_str());
    }
    state.counters["scans"] = fixtures::ScanCount(file);
}

void BM_OrdinaryProgressive(benchmark::State& state) {
    static const fixtures::Bytes file = fixtures::DetailedJpeg(kW, kH, true);
    Decode(state, file, true);
}
BENCHMARK(BM_OrdinaryProgressive)->Unit(benchmark::kMillisecond);

void BM_TooManyScansRefused(benchmark::State& state) {
    static const fixtures::Bytes file = fixtures::ManyScanJpeg(kW, kH, 3, 2000);
    Decode(state, file, false);
}
BENCHMARK(BM_TooManyScansRefused)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    zv::bench::OffscreenUnlessNamed();
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
