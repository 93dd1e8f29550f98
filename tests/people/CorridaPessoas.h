#pragma once

// Workstations saving new persons at once on a Firebird server, for the
// server suite (a fixed number of saves) and the bench (a fixed time). Each
// station is a process of its own: the register's rules work on the one
// main connection of a process, as on a workstation.
#include <QString>
#include <QStringList>

#include <chrono>

namespace corrida {

// One station: attaches to `banco` ("host:path", the administrator's
// password in ISC_PASSWORD) and saves new persons named "Corrida <station>-<n>",
// each with an address and a contact, through people::SalvaPessoa: `salvamentos`
// of them, or as many as fit in `duracao` when it is above zero. Each outcome
// is a line on standard output: "CORRIDA\tSALVO\t<name>", "CORRIDA\tFALHOU\t<name>\t<error>"
// (a save that failed; the station rolls its unit of work back and goes on
// with the next person) or "CORRIDA\tERRO\t<error>" (the station stopped).
void estacao(const QString& banco, int numero, int salvamentos, std::chrono::seconds duracao);

struct Resultado {
    QStringList salvas;       // names reported saved
    QStringList falhas;       // "name: error" of the saves reported failed
    QStringList inesperados;  // stations that stopped, repeated names
};

// The stations' outputs read together.
Resultado leResultado(const QStringList& saidas);

struct Verificacao {
    int pessoas = 0;          // persons of the race stored
    QStringList problemas;    // each check that failed, in words
};

// What the database holds after the race, against what the stations
// reported: one row for each person reported saved and none other, no key
// stored twice (also told apart by record key), one insert-log row, one
// address and one contact per person, the quick-search copy of each name
// true, and `gfix -v -full` clean (the database must have no attachment left).
Verificacao verifica(const QString& banco, const Resultado& resultado);

}  // namespace corrida
