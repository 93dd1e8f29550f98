#pragma once

#include "exchange/UnDecisoesImportacao.h"
#include "exchange/UnXmlCaptura.h"
#include "platform/core/Decimal.h"
#include "platform/db/Connection.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

// The capture of NF-e XML files from the reading folder into purchase
// operations (no widgets). Each "*.xml" of the folder, by name, is read,
// checked and classified: a supplier's NF-e addressed to one of our
// companies ("Terceiro") or an NF-e one of our companies issued
// ("Próprio"). A document is one unit of work on a transaction of the
// capture's own: the header, what the item and payables steps write and a
// supplier created on the way commit together or not at all. Every file
// ends in "Lidos" (captured, or a duplicate) or "Erros" (refused), with a
// text file of the same name listing its messages when it has any.

namespace exchange {

// The run's options, from "Capturar NF-e via XML".
struct OpcoesCaptura {
    int idUsuario = 0;
    QString nomeUsuario;
    // "Usar uma data fixa"; none: the entry date comes from the XML.
    std::optional<QDate> dataEntradaFixa;
    bool baixarAutoPagto = false;
    bool incluirProdutoNaoCadastrado = false;
    int idContaCorrente = 0;
    int idFormaPagto = 0;
};

// A refusal of the document at hand: its message goes to the file's error
// list and the document's unit is rolled back.
struct RecusaCaptura : std::runtime_error {
    explicit RecusaCaptura(const QString& mensagem) : std::runtime_error(mensagem.toStdString()), texto(mensagem) {}
    QString texto;
};

// Amounts and dates as the layout writes them: a decimal point, the C
// locale. Empty text is 0 / no date; any other text that does not convert
// refuses the document naming the tag.
platform::Decimal ValorXml(const ElementoXml* pai, const QString& tag);
std::optional<QDate> DataXml(const QString& texto);

// The freight kind of transp/modFrete: 0-1, 1-2, 2-3, 3-5, 4-6, else 4.
int ConverteModalidadeFrete(const QString& modFrete);

// The document of one file while it is captured: what the readers found and
// the unit it is written on. The item and payables steps read and add here.
struct DocumentoCaptura {
    DocumentoCaptura(platform::db::Transaction& t, const OpcoesCaptura& o, DecisoesImportacao& d) : tr(t), opcoes(o), decisoes(d) {}
    platform::db::Transaction& tr;
    const OpcoesCaptura& opcoes;
    DecisoesImportacao& decisoes;

    QString arquivo;  // the file's name
    const ElementoXml* infNFe = nullptr;
    const ElementoXml* ide = nullptr;
    const ElementoXml* emitente = nullptr;
    const ElementoXml* dest = nullptr;
    const ElementoXml* icmsTot = nullptr;
    const ElementoXml* transp = nullptr;
    const ElementoXml* infProt = nullptr;
    QString versao;  // infNFe@versao
    QString chave;   // 44 digits

    QString tipo;               // "Terceiro" or "Próprio"
    QString documentoEmitente;  // the rules' key
    int idEmitente = 0, idDestinatario = 0;
    int idEmpresa = 0;
    int idContraparte = 0;  // ID_DESTINATARIO_REMETENTE
    int idFornecedor = 0;   // the counterpart the items and payables use
    int idTransportadora = 0;
    int idNatOperacao = 0;
    int idTpMovEstoque = 0;
    QString cfopPrimeiroItem;
    QDate emissao;
    QDateTime horaEmissao;
    int idNfComercio = 0;
    int idPrimeiroProduto = 0;  // the first item's product
    InformacoesXML informacoes;

    QStringList erros, avisos;
};

// The steps the items issue fills: reading and writing the items (with
// their products, taxes and import declaration) and then the NF-e record,
// payables and log. Each runs inside the document's unit; a refusal
// (RecusaCaptura) or an abort in a picker (an error line added) undoes it.
struct PassosCaptura {
    std::function<void(DocumentoCaptura&)> itens;
    std::function<void(DocumentoCaptura&)> fechamento;
};
void setPassosCaptura(PassosCaptura passos);
const PassosCaptura& passosCaptura();

// The summary of a run.
struct ResumoCaptura {
    int arquivos = 0;      // files met
    int capturados = 0;    // documents committed
    int emErros = 0;       // "*.xml" in "Erros", earlier runs included
    int avisosLidos = 0;   // "*.txt" in "Lidos", earlier runs included
    QStringList recusados;  // this run's files filed in "Erros": "name: reasons"
    // Operation types of this run's documents that Calcular would refuse for
    // an imported NF-e ("Calcular automaticamente todos os impostos" ticked).
    QStringList naturezasCalculoAutomatico;
    // Operation types of this run's suppliers' NF-e with "Imprimir Documento"
    // ticked: the form shows Imprimir where the open document is archived.
    QStringList naturezasImprimem;
};

// ---- what the XML captures share (NF-e and CT-e) ----------------------------------

// How one file of a run ended: committed or not, and its messages. Any
// error files it in "Erros"; otherwise it goes to "Lidos" (with its
// warnings beside it, when there are any).
struct ArquivoCapturado {
    bool capturado = false;
    QStringList erros, avisos;
};

// The file read whole and parsed: null, with the reason added to `erros`,
// when it is above the size limit (refused unread), cannot be read or is
// not well-formed XML.
std::unique_ptr<ElementoXml> LeArquivoCaptura(const QString& caminho, QStringList& erros);

// One walk over a reading folder: the folder, "Lidos" and "Erros" made when
// missing; each "*.xml" (any letter case), by name, handed to `captura` and
// then filed with its message file (a message file of an earlier attempt
// whose XML is gone from "Erros" removed first). A name already taken in
// the subfolder keeps its file: the newer one takes the next free numbered
// name. `progresso` is told the files done and the total before each file.
ResumoCaptura PercorrePastaCaptura(const QString& pasta, const std::function<ArquivoCapturado(const QString& nome)>& captura,
                                   const std::function<void(int feitos, int total)>& progresso = {});
// The summary's messages, in order.
QStringList MensagensResumo(const ResumoCaptura& r);

// The reading folder (tab_parametro.NM_PASTA_NFE) without a trailing
// separator; empty when not set.
QString PastaLeituraNFe(platform::db::Transaction& tr);
// Stores the folder, bound, in the one parameters row.
void GravaPastaLeituraNFe(const QString& pasta);
// The user's name, for the abort line.
QString NomeUsuarioCaptura(platform::db::Transaction& tr, int idUsuario);
// The file size above which a file is refused (setting "NFe/limiteXmlMB", 10 MB).
qint64 LimiteArquivoCaptura();

// One run over the folder. `mostra` is told each file and its
// classification as they are known.
class CapturaNFe {
public:
    CapturaNFe(const QString& pasta, OpcoesCaptura opcoes, DecisoesImportacao& decisoes);
    ResumoCaptura executa(const std::function<void(const QString& arquivo, const QString& tipo)>& mostra = {});
    const QString& pasta() const { return pasta_; }

private:
    bool capturaArquivo(const QString& nome, QStringList& erros, QStringList& avisos,
                        const std::function<void(const QString&, const QString&)>& mostra);

    QString pasta_;
    OpcoesCaptura opcoes_;
    DecisoesImportacao& decisoes_;
    QStringList naturezasCalculoAutomatico_;
    QStringList naturezasImprimem_;
};

// The header of the operation (totals, transport, volumes, remarks,
// protocol, status and the fixed flags), on the document's unit;
// the key from the generator, the counterpart's addresses copied on.
void GravaCabecalhoCaptura(DocumentoCaptura& d);

}  // namespace exchange
