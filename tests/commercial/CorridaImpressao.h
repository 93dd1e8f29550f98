#pragma once

// Workstations calculating and printing new sales at once on a Firebird
// server, all numbered from one counter: for the server suite (a short
// race) and the bench (two minutes). Each station is a process of its own:
// the operation's rules work on the one main connection of a process, as on
// a workstation.
#include <QMap>
#include <QString>
#include <QStringList>

#include <chrono>

namespace corridaImpressao {

constexpr int kEstacoes = 10;

// The company, customer, product, operation type (printing model "SEM":
// numbered, nothing to print, no question) and the counter from 1, written
// into the database `banco` ("host:path", the administrator's password in
// ISC_PASSWORD).
void preparaBanco(const QString& banco);

// One station: new sales of three lines, each calculated and printed
// through the print's own steps, until `duracao` has passed. Each outcome is
// a line on standard output: "IMPRESSAO\tIMPRESSO\t<sale>\t<number>",
// "IMPRESSAO\tFALHOU\t<sale>\t<why>" or, for any message the user would
// have seen besides the print's own outcome, "IMPRESSAO\tAVISO\t<sale>\t<text>".
void estacao(const QString& banco, int numero, std::chrono::seconds duracao);

struct Resultado {
    QStringList impressos;             // sales reported printed
    QMap<QString, QString> numeroDe;   // sale -> number its station was told
    QStringList falhas, avisos;
};
Resultado leResultado(const QStringList& saidas);

// What the database holds against what the stations reported: one number per
// printed sale, 1 to N without repeat or gap, each the one its station was
// told, every printed sale in situation 3, the counter at N + 1. The problems
// found, in words.
QStringList verifica(const QString& banco, const Resultado& resultado);

}  // namespace corridaImpressao
