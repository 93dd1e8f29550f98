#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// "Cordilheira/NOTASAI.txt": one month of an own company's outgoing fiscal
// documents for the accounting system's import, in fixed-width records:
// header (kind 0), recipients (kind 4), each document (kind 1, 600
// characters) followed by its items (kind 2), and the month's totals
// (kind 3). Every record but kind 1 is 500 characters; the last six hold the
// record's sequence number. Windows-1252 bytes, CR LF after every line.

namespace accounting {

// A field of the layout: the value as text, the field kind ('0' and '2'
// text, '1' date "dd/mm/yyyy", '3' CNPJ/CPF, '5' number, '6' amount with
// two implied decimals) and its width. `exterior` is the person's state
// kind being 3 (abroad), which only kind '3' reads.
QString FormataCampoCordilheira(const QString& valor, char tipo, int largura, bool exterior = false);
// An amount field (kind '6') straight from a decimal.
QString FormataValorCordilheira(const platform::Decimal& valor, int largura);
// The 13-character phone: area code in 3 positions (or blanks), the number
// from position 4, two blanks after 8 digits; 13 blanks for other lengths.
QString FormataTelefoneCordilheira(const QString& telefone);

struct PessoaCordilheira {
    int idPessoa = 0;
    QString cdPessoa, noCnpjCpf, nmPessoa, nmPesquisa, sgEstado, noIeRg, nmLogradouro, nmBairro, nmCidade, noCep,
        telefone, cdContabil, dsNumero, dsComplemento, noRegSuframa, cdPais, cdMunicipio;
    int idStEstado = 0;  // 0: no billing address
    bool cliente = false, fornecedor = false, produtorRural = false;
};

// The month's sums of one ICMS rate.
struct GrupoIcmsCordilheira {
    platform::Decimal base, aliquota, icms;
};

struct DocumentoCordilheira {
    int idNfComercio = 0;
    int idDestinatario = 0;
    QDate dtSaidaEntrada, dtEmissao;
    qint64 nrNotaFiscal = 0;
    int idModeloDocFiscal = 0;
    QString dsSerie, cdCfop, cnpjDestinatario, nmPesquisaDestinatario, sgModelo;
    QString cdDestinatario;  // the recipient's code, for the billing-address question
    int idStEstadoDestinatario = 0;
    bool aVista = false;
    QString cfop2;  // "0000" when the operation type has none for ST
    int tipoFrete = 0;
    platform::Decimal vlTotalNf, vlProdutos, vlServico, vlRetencaoIr, vlRetencaoPis, vlRetencaoCofins,
        vlRetencaoCsll;
    platform::Decimal vlBaseIcmsSubstNf, vlIcmsSubstNf;
    // From the items: the groups in ascending rate (all of them; the record
    // writes four), the exempt and other bases, IPI, ST goods, deferred.
    std::vector<GrupoIcmsCordilheira> gruposIcms;
    platform::Decimal isentasIcms, outrasIcms, baseIpi, valorIpi, isentasIpi, outrasIpi, mercadoriasSt, diferidas;
    bool temSubstituicao = false;
    // From the services: the ISS base, the company's rate, the ISS.
    platform::Decimal baseIss, aliquotaIss, valorIss;
};

struct ItemCordilheira {
    int idNfComercio = 0;
    int idProduto = 0;
    QString cdProduto, cdSituacaoTributaria, cdCfop;
    platform::Decimal vlTotal, qtProduto, vlBaseTotalIcms, poAliqIcms, vlIpi, vlBaseIcmsSubst, poAliqIpi,
        poReducaoIcms, vlBaseIpi, vlIcmsSubst, poIcmsSubst, vlIcms;
};

struct TotaisCordilheira {
    platform::Decimal vlContabil, baseIcms[4], valorIcms[4], isentasIcms, outrasIcms, baseIpi, valorIpi, isentasIpi,
        outrasIpi, mercadoriasSt, baseSt, icmsSt, diferidas, baseIss, valorIss, irrfIss;
    // Adds what a document's kind 1 record writes.
    void soma(const DocumentoCordilheira& d);
};

// The records, each checked for its length.
QString RegistroTipo0Cordilheira(const QDate& geracao, const QString& cnpjEmpresa, int sequencia);
QString RegistroTipo4Cordilheira(const PessoaCordilheira& p, int sequencia);
QString RegistroTipo1Cordilheira(const DocumentoCordilheira& d, int sequencia);
QString RegistroTipo2Cordilheira(const ItemCordilheira& i, int sequencia);
QString RegistroTipo3Cordilheira(const TotaisCordilheira& t, int sequencia);

// The ISS of a document's services: each service's total above zero times
// the rate / 100, rounded to cents, summed; the base sums those totals.
void SomaIssCordilheira(DocumentoCordilheira& d, const std::vector<platform::Decimal>& servicos,
                        const platform::Decimal& aliquota);

// What the month's file is written from.
struct DadosCordilheira {
    QString cnpjEmpresa;
    std::vector<PessoaCordilheira> pessoas;     // empty unless asked for
    std::vector<DocumentoCordilheira> documentos;
    std::vector<ItemCordilheira> itens;         // by document, empty unless asked for
    bool erroPessoas = false;                   // the people could not be read
};

// Reads the month on the main connection's transaction (a fixed number of
// statements, whatever the number of documents).
DadosCordilheira LeDadosCordilheira(int idEmpresa, const QDate& mes, bool incluirPessoas, bool incluirItens);

// The run's questions and progress, answered by the dialog (or a test).
struct AcompanhamentoCordilheira {
    // Phase title, position, count.
    std::function<void(const QString&, int, int)> progresso;
};

struct ResultadoCordilheira {
    QStringList linhas;
    bool cancelado = false;
    bool comErros = false;
};

// Builds the lines: a recipient without billing address asks once whether
// to go on; No cancels, Yes leaves out the person and their documents (and
// marks the file as written with errors).
ResultadoCordilheira MontaArquivoCordilheira(const DadosCordilheira& dados, const QDate& geracao,
                                             const AcompanhamentoCordilheira& acompanhamento = {});

// The bytes of the file: Windows-1252, CR LF after every line.
QByteArray BytesArquivoCordilheira(const QStringList& linhas);

// The whole run: "Nenhum registro encontrado !" refused when the month has no
// document; the file written whole to "Cordilheira/NOTASAI.txt" beside the
// program (a cancelled run leaves the old file). Returns the result and
// the file's path in `caminho`.
ResultadoCordilheira GeraArquivoCordilheira(int idEmpresa, const QString& mesAno, bool incluirPessoas,
                                            bool incluirItens, const QDate& geracao, QString& caminho,
                                            const AcompanhamentoCordilheira& acompanhamento = {});

}  // namespace accounting
