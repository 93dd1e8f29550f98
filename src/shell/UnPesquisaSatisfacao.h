#pragma once

#include <QDateTime>
#include <QString>

// The satisfaction survey's answer file: one line dropped into "PESQUISA"
// of the data folder, from which the maker collects it.

struct RespostaPesquisa {
    QString cnpjEmpresa;
    QString nomeUsuario;
    QString nomeGrupoUsuario;
    QString ipComputador;
    QString nomeAplicativo;
    int opcao = 0;  // 1 Gostei, 2 Razoável, 3 Gostei Muito, 4 Não Foi Muito Boa
    QString comentario;
    QDateTime dataHora;
    int aleatorio = 0;  // 0 to 9998
};

// "PQS_<cnpj>_<3 chars after the IP's last '.'>_<nnnn>_<ddMMyyyyhhmmss>.txt"
QString NomeArquivoPesquisa(const RespostaPesquisa& r);
// "|date time|cnpj|login|group|ip|program|answer|comment|", line breaks of
// the comment made single blanks.
QString LinhaPesquisa(const RespostaPesquisa& r);
// Writes the answer into dataFolder + "PESQUISA/" (made, with
// "PESQUISA/ERRO", when missing) unless the company is the maker's own
// (setting "Suporte/CnpjProprio"). Returns the file written, empty when
// none was (the maker's own company); raises std::runtime_error when the
// folder or the file cannot be written.
QString GravaPesquisaSatisfacao(const QString& pastaDados, const RespostaPesquisa& r);
