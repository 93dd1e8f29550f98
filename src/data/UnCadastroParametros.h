#pragma once

#include "platform/db/DataSet.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

// What the "Configurações Gerais" screen asks of the parameters: the
// option lists it offers, the display masks and their decimal counts, the
// folders and links it opens, the e-mail text files, the emission type
// handed to the NF-e transmitter, and the save of the row.

namespace data {

struct ItemParametro {
    QVariant chave;
    QString texto;
};
// The options of one list of tab_opcao_tabela by text; list 41 (NF-e
// emission types) without -253 and -254; list 68 newest first.
QList<ItemParametro> OpcoesTabelaParametro(int idTabela);

// The decimal count a display mask holds: the characters after the first
// "."; a price mask without "." counts its whole length, and 0 becomes 2;
// a quantity mask without "." has 0.
int CasasDecimaisMascara(const QString& mascara, bool preco);
// The mask of a count: a price below 2 places "#,##0.00", else "#,##0."
// and the zeros; a quantity "#,##0" with no places.
QString MascaraCasasDecimais(int casas, bool preco);
// One step of a decimal count within its bounds.
int AvancaCasasDecimais(int atual, int passo, int minimo, int maximo);

// A chosen folder as the settings keep it: ending in a separator
// (platform::withTrailingSeparator).
QString PastaComBarra(const QString& pasta);

// The emission type goes to the transmitter through the exchange area,
// which registers the writer at start-up (root folder, option id).
void setAlteraTipoEmissao(std::function<void(const QString& pastaRaiz, int idOpcao)> altera);
// A new NF-e emission type: with a root folder and an option whose text
// begins with "1", every issuing company's transmitter gets the change
// (true); otherwise nothing is written.
bool TipoEmissaoNFeMudou(const QString& pastaRaiz, const QString& textoOpcao, int idOpcao);

// Only http(s) addresses open as links; a folder opens when it exists.
bool LinkParametroAbrivel(const QString& endereco);
// Opens a link column's address (false when it is not http(s)).
bool AbreLinkParametro(const QString& endereco);
// Opens the GED place: a cloud link (http(s)) or a folder that exists.
bool AbrePastaGED(const QString& pasta);

// The GED link from the clipboard: refused unless it begins with "http";
// put into NM_PASTA_EDI (the row goes into edit).
void CapturaLinkGED(platform::db::DataSet& parametros, const QString& textoAreaTransferencia);

// "O último aviso foi gerado no dia " and the date, when there is one.
QString TextoUltimoAvisoVencimento(const QDate& data);

// The e-mail text file ("Email Aviso.txt" or "Email Boletos.txt") under
// the e-mail folder's "Textos", created empty when missing; a blank or
// missing e-mail folder is refused with its message.
QString ArquivoTextoEmail(const QString& pastaEmail, const QString& arquivo);

// The save of the screen: what the form keeps apart goes into the row
// (day counters and masks), then post, apply and commit on IBTransaction as
// one unit. A refusal of the rules leaves the row in edit.
struct ValoresTelaParametros {
    int diasAtrasoBloqueio = 0;
    int diasValidaCredito = 0;
    int casasPreco = 2;
    int casasQuantidade = 0;
    int casasServico = 0;
};
void GravaParametros(platform::db::DataSet& parametros, const ValoresTelaParametros& valores);

}  // namespace data
