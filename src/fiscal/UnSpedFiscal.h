#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Connection.h"
#include "platform/db/Sql.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <array>
#include <map>
#include <utility>
#include <vector>

// The EFD ICMS/IPI file of one own company and one period: the run state
// the block writers share, the line counters behind every x990 and block 9,
// and the run that writes the blocks in order into a file replaced whole.
namespace fiscal::sped {

// The file being built: lines kept in memory, counted per register and per
// block (the block is the register's first character).
class ArquivoSped {
public:
    // Writes one line of `registro` with its already formatted fields (the
    // register code is added as the first field) and counts it.
    void grava(const QString& registro, const QStringList& campos = {});
    // The x990 line of a block: counted first, so it carries the block's
    // lines including itself.
    void gravaEncerramento(const QString& registro);
    // A line of block 9 without a register counter (9990, 9999): counted in
    // the block only; `quantidade` computes the count once the line is in.
    void gravaSemRegistro(const QString& registro, const std::function<int()>& quantidade);

    int linhasRegistro(const QString& registro) const { return registros_.value(registro); }
    int linhasBloco(QChar bloco) const { return blocos_.value(bloco); }
    int totalLinhas() const;
    const QByteArray& conteudo() const { return conteudo_; }

private:
    void conta(const QString& registro, bool comRegistro);
    QByteArray conteudo_;
    QHash<QString, int> registros_;
    QHash<QChar, int> blocos_;
    QString ultimoRegistro_;  // the register the progress window names
};

// A product's stock in the company at the end of a day.
struct PosicaoEstoqueSped {
    platform::Decimal quantidade;
    platform::Decimal valor;          // at average cost
    platform::Decimal valorUnitario;  // the average unit cost
};

// A product as blocks 0, H and K choose it.
struct ProdutoEstoqueSped {
    int id = 0;
    QString codigo;
    QString unidade;
    int idUnidade = 0;  // 0 when the unit is not registered
    bool inventario = false;  // of a type counted in the inventory
    bool blocoK = false;      // stock-controlled, of the block K item types
};

// The choices of the form and what a run reads once.
struct GeracaoSped {
    platform::db::Transaction* tr = nullptr;
    int idEmpresa = 0;
    QDate dtInicial;
    QDate dtFinal;
    int tipoEnvio = 0;    // 0 original, 1 rectifying
    int inventario = 0;   // 0 none, 1 to 4 the inventory reason
    QString pasta;        // where the file goes; empty is the folder of the settings (PastaSped)
    QDate hoje;           // the day of the run (invalid: the clock's); the inventory date follows it

    // Read by the run.
    QString sCodigoEmpresa;
    QString sPerfilEmpresa;
    QString sCodigoContabilProdInventario;
    QString sCdAtividadeEfd;
    QString sBlocoGerarK;   // cad_pessoa_efd.st_bloco_k
    QString sBlocoGerarH;   // cad_pessoa_efd.st_bloco_h
    QString sVersaoLayoutSped;
    int idEmpresaPadrao = 0;
    platform::Decimal cValorTotalICMSE110;  // E110 VL_TOT_CREDITOS: C190 and D190 of CFOP 1, 2 and 3
    platform::Decimal cDebitosICMSE110;     // E110 VL_TOT_DEBITOS: C190 and D190 of CFOP 5, 6 and 7, and C490
    // E510: the items' IPI by CFOP and CST (accounting value, base, IPI).
    std::map<std::pair<QString, QString>, std::array<platform::Decimal, 3>> ipiE510;
    ArquivoSped arquivo;
    // Read once per run (PosicoesEstoqueSped, ProdutosEstoqueSped).
    std::map<QDate, QHash<int, PosicaoEstoqueSped>> posicoes;
    std::vector<ProdutoEstoqueSped> produtosEstoque;
    bool produtosEstoqueLidos = false;
};

// The stock of every product of the company at the end of `data`, read
// once per run and date through `rpe_posicoes_empresa`, which gives what
// the stock procedure `rpe_sem_produto` gives from the rows covering the day.
const QHash<int, PosicaoEstoqueSped>& PosicoesEstoqueSped(GeracaoSped& g, const QDate& data);
// Every product with its type's inventory and block K marks, by code.
const std::vector<ProdutoEstoqueSped>& ProdutosEstoqueSped(GeracaoSped& g);

// :empresa, :ini and :fim of the run.
platform::db::Params ParametrosPeriodo(const GeracaoSped& g);

using BlocoSped = std::function<void(GeracaoSped&)>;

// The shared progress window shown while a book's file is written (the
// checks that refuse a run come before it) and closed however the run ends.
struct JanelaProgressoLivro {
    JanelaProgressoLivro();
    ~JanelaProgressoLivro();
    JanelaProgressoLivro(const JanelaProgressoLivro&) = delete;
    JanelaProgressoLivro& operator=(const JanelaProgressoLivro&) = delete;
};

// The blocks in the order they are written. A block (or a part of one, such
// as "C400") is a writer registered by the unit that owns it.
const QStringList& ordemBlocosSped();
void registraBlocoSped(const QString& bloco, BlocoSped escritor);
// Removes a writer (tests that stand in for one put back what they found).
void removeBlocoSped(const QString& bloco);
bool blocoSpedRegistrado(const QString& bloco);
// Runs the writer of a part of a block (its block's writer calls it).
void chamaBlocoSped(const QString& bloco, GeracaoSped& g);

// The blocks and parts still without a writer, in file order.
QStringList blocosSpedFaltantes();

// "SPED-FISCAL-<code>-mm-yyyy.txt", the code cleaned of path separators.
QString NomeArquivoSped(const QString& codigoEmpresa, const QDate& dtInicial);
// The default folder: "SPED Fiscal" beside the program.
QString PastaSpedPadrao();
// The folder of the setting "SpedFiscal/Pasta" of the program's ini file
// (`arquivoIni` in its place when given; a relative folder is taken from
// the program's folder), or the default folder when the setting is empty.
QString PastaSped(const QString& arquivoIni = {});

// The own companies (cad_pessoa with ct_empresa "S") as key and search
// name, by name; and the default company of the parameters (0 for none).
std::vector<std::pair<int, QString>> EmpresasSped(platform::db::Transaction& tr);
int RetornaEmpresaParametro(platform::db::Transaction& tr);

// The layout version (COD_VER) of the period starting `inicio`, three
// digits: 013 for 2019 and one more each year, 019 for 2025 on. A
// tab_parametro.no_versao_sped above that serves periods after the last year
// the table knows (a newer layout published later); a period before 2019
// takes the setting, and without one the run is refused.
QString VersaoLayoutSpedPeriodo(const QDate& inicio, int versaoConfigurada);
QString RetornaVersaoLayoutSped(platform::db::Transaction& tr, const QDate& inicio);

// Writes the file: reads the company's code, profile and layout version,
// zeroes the counters, runs every block writer in order and replaces the
// file only when all succeeded. Refuses, naming them, while blocks have no
// writer, and refuses the inventory reasons 02 to 04 (the file carries no
// H020). Returns the file's full path.
QString GeraArquivoSped(GeracaoSped& g);

}  // namespace fiscal::sped
