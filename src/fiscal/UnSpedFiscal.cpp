/*
 * Builds the fiscal text file in memory and puts it on disk in one step at the end.
 * GeraArquivoSped resets the run state held in GeracaoSped, then calls the block writers found in
 * a registry keyed by block code; they append lines through g.arquivo, whose counters supply the
 * totals of the closing lines. The caller must set g.tr first, since the queries here read through
 * it. Stock positions and products are read on first request and kept in the same state until the
 * next run clears them.
 */
#include "fiscal/UnSpedFiscal.h"

#include "fiscal/UnSpedFiscalBloco0.h"
#include "fiscal/UnSpedFiscalBlocoC.h"
#include "fiscal/UnSpedFiscalBlocoD.h"
#include "fiscal/UnSpedFiscalBlocoE.h"
#include "fiscal/UnSpedFiscalBlocos.h"
#include "fiscal/UnSpedFiscalBlocosHK.h"
#include "fiscal/UnSpedFiscalECF.h"
#include "fiscal/UnSpedFiscalLinha.h"
#include "platform/core/Paths.h"
#include "platform/db/Sql.h"
#include "shared/UnProgresso.h"
#include "shell/UnConfiguracaoBanco.h"

#include <QDir>
#include <QMap>
#include <QSaveFile>
#include <QSettings>
#include <stdexcept>

namespace fiscal::sped {

using platform::db::Transaction;

void ArquivoSped::conta(const QString& registro, bool comRegistro)
{
    // The shared progress window names the register being written and steps
    // once per register: a repaint per line would cost more than the file.
    if (registro != ultimoRegistro_) {
        // A new ArquivoSped has an empty name here, so its first line always updates the window.
        // Registers that alternate, such as C100, C190, C100, update it at every change.
        ultimoRegistro_ = registro;
        IniciaProgresso(QStringLiteral("Aguarde ..."), QStringLiteral("Gerando Registro %1...").arg(registro),
                        QStringLiteral("Aguarde o processamento..."), 0, 1);
        IncrementaProgresso();
    }
    if (comRegistro)
        ++registros_[registro];
    // The block is taken from the first character, so "C190" adds to 'C' and `registro` must not
    // be empty.
    ++blocos_[registro.at(0)];
}

void ArquivoSped::grava(const QString& registro, const QStringList& campos)
{
    QStringList linha{registro};
    linha += campos;
    conteudo_ += BytesLinhaSped(LinhaSped(linha));
    conta(registro, true);
}

void ArquivoSped::gravaEncerramento(const QString& registro)
{
    // With 9 lines already in block C, this raises the counter to 10 and C990 carries 10.
    // Formatting the line before counting would leave it one short.
    conta(registro, true);
    conteudo_ += BytesLinhaSped(LinhaSped({registro, QString::number(blocos_.value(registro.at(0)))}));
}

void ArquivoSped::gravaSemRegistro(const QString& registro, const std::function<int()>& quantidade)
{
    // Must come before quantidade() is called: a callback that returns totalLinhas() then includes
    // the line about to be written. linhasRegistro() is not raised by this line.
    conta(registro, false);
    conteudo_ += BytesLinhaSped(LinhaSped({registro, QString::number(quantidade())}));
}

JanelaProgressoLivro::JanelaProgressoLivro() { MostraProgresso(); }
JanelaProgressoLivro::~JanelaProgressoLivro() { FechaProgresso(); }

int ArquivoSped::totalLinhas() const
{
    // Sums the blocks and not the registers, because lines from gravaSemRegistro are counted in
    // blocos_ alone.
    int total = 0;
    for (int n : blocos_)
        total += n;
    return total;
}

namespace {

QMap<QString, BlocoSped>& escritores()
{
    // Built on the first call, so a unit that registers a writer during static initialisation
    // finds the map ready. The function returns a reference, so changes last for the whole
    // process.
    static QMap<QString, BlocoSped> mapa{
        {QStringLiteral("0"), GeraBloco0},
        {QStringLiteral("B"), GeraBlocoB},
        {QStringLiteral("C"), GeraBlocoC},
        {QStringLiteral("C400"), GravaRegistroC400},
        {QStringLiteral("D"), GeraBlocoD},
        {QStringLiteral("E"), GeraBlocoE},
        {QStringLiteral("G"), GeraBlocoG},
        {QStringLiteral("H"), GeraBlocoH},
        {QStringLiteral("K"), GeraBlocoK},
        {QStringLiteral("1"), GeraBloco1},
        {QStringLiteral("9"), GeraBloco9},
    };
    return mapa;
}

}  // namespace

const QStringList& ordemBlocosSped()
{
    // A one-character code is a block that GeraArquivoSped runs itself. A longer code such as
    // "C400" is listed so that blocosSpedFaltantes also demands its writer.
    static const QStringList ordem{QStringLiteral("0"), QStringLiteral("B"), QStringLiteral("C"),
                                   QStringLiteral("C400"), QStringLiteral("D"), QStringLiteral("E"),
                                   QStringLiteral("G"), QStringLiteral("H"), QStringLiteral("K"),
                                   QStringLiteral("1"), QStringLiteral("9")};
    return ordem;
}

// Registering a code that already has a writer replaces it.
void registraBlocoSped(const QString& bloco, BlocoSped escritor) { escritores().insert(bloco, std::move(escritor)); }
void removeBlocoSped(const QString& bloco) { escritores().remove(bloco); }
bool blocoSpedRegistrado(const QString& bloco) { return escritores().contains(bloco); }

void chamaBlocoSped(const QString& bloco, GeracaoSped& g)
{
    // Takes a copy, so the running writer stays alive even if the registry changes meanwhile. An
    // unknown code gives an empty function and nothing is run.
    const BlocoSped escritor = escritores().value(bloco);
    if (escritor)
        escritor(g);
}

QStringList blocosSpedFaltantes()
{
    QStringList faltam;
    for (const QString& b : ordemBlocosSped())
        if (!escritores().contains(b))
            faltam << b;
    return faltam;
}

QString NomeArquivoSped(const QString& codigoEmpresa, const QDate& dtInicial)
{
    // Code "12/3" with a period starting in March 2024 gives "SPED-FISCAL-12_3-03-2024.txt". The
    // day is not part of the name, so two runs for the same company and month write to the same
    // file.
    QString codigo = codigoEmpresa.trimmed();
    for (QChar& c : codigo)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    // Runs after the separators are replaced: "../7" is ".._7" at this point and ends as "___7".
    codigo.replace(QStringLiteral(".."), QStringLiteral("__"));
    return QStringLiteral("SPED-FISCAL-") + codigo + QLatin1Char('-') + dtInicial.toString(QStringLiteral("MM-yyyy"))
           + QStringLiteral(".txt");
}

platform::db::Params ParametrosPeriodo(const GeracaoSped& g)
{
    return {{QStringLiteral("empresa"), g.idEmpresa}, {QStringLiteral("ini"), g.dtInicial}, {QStringLiteral("fim"), g.dtFinal}};
}

QString PastaSpedPadrao() { return platform::joinPath(platform::programFolder(), QStringLiteral("SPED Fiscal")); }

QString PastaSped(const QString& arquivoIni)
{
    QSettings ini(arquivoIni.isEmpty() ? ArquivoIniPrograma() : arquivoIni, QSettings::IniFormat);
    // Trimmed before the test, so a setting made of blanks counts as empty and leads to the
    // default folder.
    const QString pasta = ini.value(QStringLiteral("SpedFiscal/Pasta")).toString().trimmed();
    if (pasta.isEmpty())
        return PastaSpedPadrao();
    // A relative folder is taken from the program's folder.
    return QDir::isAbsolutePath(pasta) ? QDir::cleanPath(pasta) : QDir::cleanPath(platform::joinPath(platform::programFolder(), pasta));
}

std::vector<std::pair<int, QString>> EmpresasSped(Transaction& tr)
{
    std::vector<std::pair<int, QString>> empresas;
    for (platform::db::Rows r = platform::db::open(
             tr, QStringLiteral("select id_pessoa, nm_pesquisa from cad_pessoa where ct_empresa = 'S' order by nm_pesquisa"));
         !r.eof(); r.next())
        empresas.emplace_back(r[0].asInteger(), r[1].asString());
    return empresas;
}

int RetornaEmpresaParametro(Transaction& tr)
{
    return platform::db::scalarOr<int>(tr, QStringLiteral("select first 1 id_empresa from tab_parametro"), {}, 0);
}

QString VersaoLayoutSpedPeriodo(const QDate& inicio, int versaoConfigurada)
{
    // The Guia's version table: 013 from January 2019, one a year since.
    constexpr int primeiroAno = 2019;
    // Raising this year extends the table by one version per year: with 2026, a period of 2026
    // would give 020. It holds as long as the yearly step does.
    constexpr int ultimoAno = 2025;
    const auto tres = [](int v) { return QStringLiteral("%1").arg(v, 3, 10, QLatin1Char('0')); };
    // An invalid date has year 0 and so also takes this branch.
    if (inicio.year() < primeiroAno) {
        if (versaoConfigurada < 1)
            throw std::runtime_error(QStringLiteral("Informe nos parâmetros a versão do leiaute do SPED Fiscal do período %1.")
                                         .arg(inicio.toString(QStringLiteral("MM/yyyy")))
                                         .toStdString());
        return tres(versaoConfigurada);
    }
    // 2023 gives 13 + 2023 - 2019 = 17, written "017". 2027 is held at 2025 and gives 19.
    const int daTabela = 13 + std::min(inicio.year(), ultimoAno) - primeiroAno;
    // The setting can raise the version but not lower it: for 2027, a setting of 20 gives "020"
    // and one of 18 still gives "019". From 2019 to 2025 it is ignored.
    if (inicio.year() > ultimoAno && versaoConfigurada > daTabela)
        return tres(versaoConfigurada);
    return tres(daTabela);
}

QString RetornaVersaoLayoutSped(Transaction& tr, const QDate& inicio)
{
    const int versao = platform::db::scalarOr<int>(tr, QStringLiteral("select first 1 no_versao_sped from tab_parametro"), {}, 0);
    return VersaoLayoutSpedPeriodo(inicio, versao);
}

const QHash<int, PosicaoEstoqueSped>& PosicoesEstoqueSped(GeracaoSped& g, const QDate& data)
{
    // The cache is a std::map, so a reference returned for one date stays valid while other dates
    // are added. It ends when GeraArquivoSped clears the cache.
    auto achada = g.posicoes.find(data);
    if (achada != g.posicoes.end())
        return achada->second;
    // The entry is created before the rows are read, so a date without stock is kept as an empty
    // table and not queried again.
    QHash<int, PosicaoEstoqueSped>& posicoes = g.posicoes[data];
    for (platform::db::Rows r = platform::db::stream(
             *g.tr,
             QStringLiteral("select rpe.id_produto, rpe.qt_estoque_atual, rpe.vl_custo_medio, rpe.vl_custo_medio_unit"
                            " from rpe_posicoes_empresa(:empresa, :data) rpe"),
             {{QStringLiteral("empresa"), g.idEmpresa}, {QStringLiteral("data"), data}});
         !r.eof(); r.next())
        posicoes.insert(r[0].asInteger(), {r[1].asDecimal(), r[2].asDecimal(), r[3].asDecimal()});
    return posicoes;
}

const std::vector<ProdutoEstoqueSped>& ProdutosEstoqueSped(GeracaoSped& g)
{
    // Tests a flag and not the vector, so an empty product table is also read just once per run.
    if (g.produtosEstoqueLidos)
        return g.produtosEstoque;
    g.produtosEstoqueLidos = true;
    // The inner select takes the lowest id among units sharing a code, which keeps one row per
    // product. The left join keeps products whose type is not registered.
    for (platform::db::Rows r = platform::db::stream(
             *g.tr,
             QStringLiteral("select p.id_produto, p.cd_produto, p.ds_unidade, t.st_inventario, t.id_tipo_item_efd, p.st_controlar_estoque,"
                            " (select first 1 u.id_unid_medida from tab_unid_medida u where u.cd_unid_medida = p.ds_unidade"
                            "   order by u.id_unid_medida) id_unidade"
                            " from cad_produto p left join tab_tipo_produto t on t.id_tp_produto = p.id_tp_produto"
                            " order by p.cd_produto, p.id_produto"));
         !r.eof(); r.next()) {
        // Null becomes -1 because 0 is a valid item type that qualifies for block K; a product
        // without a type must not pass as 0.
        const int tipo = r["ID_TIPO_ITEM_EFD"].isNull() ? -1 : r["ID_TIPO_ITEM_EFD"].asInteger();
        // The values follow the field order of ProdutoEstoqueSped, so a reordered struct needs the
        // same change here. A stock-controlled product of type 10 gets the block K mark, one of
        // type 7 does not.
        g.produtosEstoque.push_back({r["ID_PRODUTO"].asInteger(), r["CD_PRODUTO"].asString(), r["DS_UNIDADE"].asString(),
                                     r["ID_UNIDADE"].isNull() ? 0 : r["ID_UNIDADE"].asInteger(),
                                     r["ST_INVENTARIO"].asString().trimmed() == QLatin1String("S"),
                                     r["ST_CONTROLAR_ESTOQUE"].asString().trimmed() == QLatin1String("S")
                                         && ((tipo >= 0 && tipo <= 6) || tipo == 10)});
    }
    return g.produtosEstoque;
}

namespace {

void lePerfilEmpresa(GeracaoSped& g)
{
    // Cleared first because a company without a cad_pessoa_efd row returns early below; otherwise
    // a reused GeracaoSped would keep the previous company's profile.
    g.sPerfilEmpresa.clear();
    g.sCodigoContabilProdInventario.clear();
    g.sCdAtividadeEfd.clear();
    g.sBlocoGerarK.clear();
    g.sBlocoGerarH.clear();
    platform::db::Rows r = platform::db::open(
        *g.tr,
        QStringLiteral("select efd.cd_perfil_efd, efd.cd_contabil_prod_invent, efd.cd_atividade_efd,"
                       " efd.st_bloco_k, efd.st_bloco_h from cad_pessoa p join cad_pessoa_efd efd on efd.id_nossa_empresa = p.id_pessoa"
                       " where p.id_pessoa = :empresa"),
        {{QStringLiteral("empresa"), g.idEmpresa}});
    if (r.eof())
        return;
    g.sPerfilEmpresa = r[0].asString().trimmed();
    g.sCodigoContabilProdInventario = r[1].asString();
    g.sCdAtividadeEfd = r[2].asString().trimmed();
    g.sBlocoGerarK = r[3].asString().trimmed();
    g.sBlocoGerarH = r[4].asString().trimmed();
}

}  // namespace

QString GeraArquivoSped(GeracaoSped& g)
{
    if (!g.tr)
        throw std::logic_error("GeraArquivoSped sem transação");
    if (g.idEmpresa <= 0)
        throw std::runtime_error(QStringLiteral("Informe a empresa.").toStdString());
    // Checked before anything is read or shown. It also ensures that the block loop below finds a
    // writer for every code it calls.
    const QStringList faltam = blocosSpedFaltantes();
    if (!faltam.isEmpty())
        throw std::runtime_error(
            QStringLiteral("O arquivo não foi gerado: ainda não há gravação para os blocos %1.").arg(faltam.join(QStringLiteral(", ")))
                .toStdString());

    const JanelaProgressoLivro progresso;
    // When no row is found, the code the caller had put in sCodigoEmpresa is kept.
    g.sCodigoEmpresa = platform::db::scalarOr<QString>(
        *g.tr, QStringLiteral("select cd_pessoa from cad_pessoa where id_pessoa = :empresa"),
        {{QStringLiteral("empresa"), g.idEmpresa}}, g.sCodigoEmpresa);
    lePerfilEmpresa(g);
    g.sVersaoLayoutSped = RetornaVersaoLayoutSped(*g.tr, g.dtInicial);
    g.idEmpresaPadrao = RetornaEmpresaParametro(*g.tr);
    // From here on, whatever a previous run left in the same GeracaoSped is dropped: totals, lines
    // with their counters, and cached stock. Without this, a second run would add to the first.
    g.cValorTotalICMSE110 = platform::Decimal();
    g.cDebitosICMSE110 = platform::Decimal();
    g.ipiE510.clear();
    g.arquivo = ArquivoSped();
    g.posicoes.clear();
    g.produtosEstoque.clear();
    g.produtosEstoqueLidos = false;

    // The folder is created before the blocks are generated, so a bad path ends the run early.
    // mkpath also creates missing parents and succeeds if the folder exists.
    const QString pasta = g.pasta.isEmpty() ? PastaSped() : g.pasta;
    if (!QDir().mkpath(pasta))
        throw std::runtime_error((QStringLiteral("Não pode ser Criado o Diretório ") + QDir::toNativeSeparators(pasta)).toStdString());

    // Parts of a block ("C400") are called by their block's writer.
    for (const QString& bloco : ordemBlocosSped())
        if (bloco.size() == 1)
            escritores().value(bloco)(g);

    const QString nome = QDir(pasta).filePath(NomeArquivoSped(g.sCodigoEmpresa, g.dtInicial));
    // QSaveFile writes to a temporary file that takes the final name on commit(). If opening,
    // writing or committing fails, a file from an earlier run stays as it was.
    QSaveFile arquivo(nome);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(g.arquivo.conteudo()) != g.arquivo.conteudo().size()
        || !arquivo.commit())
        throw std::runtime_error(
            (QStringLiteral("Não foi possível gravar o arquivo ") + QDir::toNativeSeparators(nome) + QStringLiteral(": ")
             + arquivo.errorString())
                .toStdString());
    return nome;
}

}  // namespace fiscal::sped
