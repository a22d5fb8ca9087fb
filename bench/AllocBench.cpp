// Do the game's global operator new and delete add anything to the engine allocator, and what does
// the engine allocator add to the C library's malloc, for the small blocks that games allocate most?
// Each benchmark times a path and its baseline in alternating batches of the same run and reports
// the baseline's time per pair and the ratio of the two ("ratio" above 1: the path costs more).
#include "HAL/EngineMemory.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <new>

namespace
{
// Allocate-and-free pairs per timed batch: long enough that reading the clock is lost in it.
constexpr int PairsPerBatch = 256;

using FClock = std::chrono::steady_clock;

template <class FPair>
double TimeBatch(FPair&& Pair, SIZE_T Size)
{
	const FClock::time_point Start = FClock::now();
	for (int I = 0; I < PairsPerBatch; ++I)
	{
		Pair(Size);
	}
	return std::chrono::duration<double>(FClock::now() - Start).count();
}

// One iteration is a batch of each, their order swapped every iteration. The reported time is the
// path's batch; "path_ns" and "baseline_ns" are the two per pair.
template <class FPath, class FBaseline>
void MeasurePair(benchmark::State& State, FPath&& Path, FBaseline&& Baseline)
{
	const SIZE_T Size = static_cast<SIZE_T>(State.range(0));
	double PathSeconds = 0.0;
	double BaselineSeconds = 0.0;
	bool bPathFirst = true;
	for (auto _ : State)
	{
		double PathBatch;
		if (bPathFirst)
		{
			PathBatch = TimeBatch(Path, Size);
			BaselineSeconds += TimeBatch(Baseline, Size);
		}
		else
		{
			BaselineSeconds += TimeBatch(Baseline, Size);
			PathBatch = TimeBatch(Path, Size);
		}
		bPathFirst = !bPathFirst;
		PathSeconds += PathBatch;
		State.SetIterationTime(PathBatch);
	}
	const double Pairs = static_cast<double>(State.iterations()) * PairsPerBatch;
	State.counters["path_ns"] = PathSeconds * 1e9 / Pairs;
	State.counters["baseline_ns"] = BaselineSeconds * 1e9 / Pairs;
	State.counters["ratio"] = BaselineSeconds > 0.0 ? PathSeconds / BaselineSeconds : 0.0;
}

void GlobalNew(SIZE_T Size)
{
	void* Block = ::operator new(Size);
	benchmark::DoNotOptimize(Block);
	::operator delete(Block);
}

void EngineMalloc(SIZE_T Size)
{
	void* Block = FMemory::Malloc(Size);
	benchmark::DoNotOptimize(Block);
	FMemory::Free(Block);
}

void LibraryMalloc(SIZE_T Size)
{
	void* Block = std::malloc(Size);
	benchmark::DoNotOptimize(Block);
	std::free(Block);
}

// The global operators (as every new-expression of the game reaches them) against the engine
// allocator called directly.
void GlobalOperators_VsEngineAllocator(benchmark::State& State)
{
	MeasurePair(State, GlobalNew, EngineMalloc);
}

// The engine allocator against the C library's malloc and free.
void EngineAllocator_VsMalloc(benchmark::State& State)
{
	MeasurePair(State, EngineMalloc, LibraryMalloc);
}

// The global operators against malloc: the whole cost that the game's allocations add.
void GlobalOperators_VsMalloc(benchmark::State& State)
{
	MeasurePair(State, GlobalNew, LibraryMalloc);
}
}

BENCHMARK(GlobalOperators_VsEngineAllocator)->ArgName("bytes")->RangeMultiplier(2)->Range(16, 256)->UseManualTime();
BENCHMARK(EngineAllocator_VsMalloc)->ArgName("bytes")->RangeMultiplier(2)->Range(16, 256)->UseManualTime();
BENCHMARK(GlobalOperators_VsMalloc)->ArgName("bytes")->RangeMultiplier(2)->Range(16, 256)->UseManualTime();

BENCHMARK_MAIN();
