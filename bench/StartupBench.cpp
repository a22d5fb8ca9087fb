// How does the engine's start-up grow with the number of classes built into the game? Each
// benchmark runs a program whose object system starts with N generated classes more than the
// game's, alternately with the same program without them, as child processes (start-up happens
// once per process); each child reports how long its class-registration and default-object
// passes took. The time is the start with the extra classes; "baseline_us" the start without;
// "ratio" the one over the other; "ns_per_class" the extra time per extra class, which stays the
// same for every N when start-up is linear in the number of classes.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace
{
// The program's start-up time in seconds, or a negative number when it could not be run.
double RunProbe(const char* Path)
{
	int Pipe[2];
	if (pipe(Pipe) != 0)
	{
		return -1.0;
	}
	posix_spawn_file_actions_t Actions;
	posix_spawn_file_actions_init(&Actions);
	posix_spawn_file_actions_adddup2(&Actions, Pipe[1], STDOUT_FILENO);
	posix_spawn_file_actions_addclose(&Actions, Pipe[0]);
	posix_spawn_file_actions_addclose(&Actions, Pipe[1]);
	posix_spawn_file_actions_addopen(&Actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
	char* Argv[] = {const_cast<char*>(Path), nullptr};
	pid_t Child = 0;
	const int SpawnError = posix_spawn(&Child, Path, &Actions, nullptr, Argv, environ);
	posix_spawn_file_actions_destroy(&Actions);
	close(Pipe[1]);
	std::string Output;
	char Buffer[256];
	for (ssize_t Read; (Read = read(Pipe[0], Buffer, sizeof(Buffer))) > 0;)
	{
		Output.append(Buffer, static_cast<size_t>(Read));
	}
	close(Pipe[0]);
	if (SpawnError != 0)
	{
		return -1.0;
	}
	int Status = 0;
	if (waitpid(Child, &Status, 0) != Child || !WIFEXITED(Status) || WEXITSTATUS(Status) != 0)
	{
		return -1.0;
	}
	char* End = nullptr;
	const long long Nanoseconds = std::strtoll(Output.c_str(), &End, 10);
	return End == Output.c_str() || Nanoseconds <= 0 ? -1.0 : static_cast<double>(Nanoseconds) * 1e-9;
}

// The start with Extra more classes, its order against the baseline's swapped every iteration.
void Startup(benchmark::State& State, const char* Probe, const char* Baseline, int Extra)
{
	double ProbeSeconds = 0.0;
	double BaselineSeconds = 0.0;
	bool bProbeFirst = true;
	for (auto _ : State)
	{
		const double First = RunProbe(bProbeFirst ? Probe : Baseline);
		const double Second = RunProbe(bProbeFirst ? Baseline : Probe);
		if (First < 0.0 || Second < 0.0)
		{
			State.SkipWithError("a start-up program did not run");
			return;
		}
		const double ProbeRun = bProbeFirst ? First : Second;
		ProbeSeconds += ProbeRun;
		BaselineSeconds += bProbeFirst ? Second : First;
		bProbeFirst = !bProbeFirst;
		State.SetIterationTime(ProbeRun);
	}
	const double Runs = static_cast<double>(State.iterations());
	State.counters["baseline_us"] = BaselineSeconds * 1e6 / Runs;
	State.counters["ratio"] = ProbeSeconds / BaselineSeconds;
	State.counters["ns_per_class"] = (ProbeSeconds - BaselineSeconds) * 1e9 / Runs / Extra;
}

// The start without extra classes: the fixed cost.
void StartupFixed(benchmark::State& State, const char* Baseline)
{
	for (auto _ : State)
	{
		const double Run = RunProbe(Baseline);
		if (Run < 0.0)
		{
			State.SkipWithError("the start-up program did not run");
			return;
		}
		State.SetIterationTime(Run);
	}
}
}

int main(int ArgC, char** ArgV)
{
	// STARTUP_PROBES: pairs of the number of extra classes and the program built with them.
	const std::vector<std::pair<int, const char*>> Probes = {STARTUP_PROBES};
	const char* Baseline = STARTUP_BASELINE;
	benchmark::RegisterBenchmark("Startup/extra_classes:0", StartupFixed, Baseline)->UseManualTime()->Unit(benchmark::kMicrosecond);
	for (const auto& [Extra, Probe] : Probes)
	{
		benchmark::RegisterBenchmark(("Startup/extra_classes:" + std::to_string(Extra)).c_str(), Startup, Probe, Baseline, Extra)
			->UseManualTime()
			->Unit(benchmark::kMicrosecond);
	}
	benchmark::Initialize(&ArgC, ArgV);
	if (benchmark::ReportUnrecognizedArguments(ArgC, ArgV))
	{
		return 1;
	}
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	return 0;
}
