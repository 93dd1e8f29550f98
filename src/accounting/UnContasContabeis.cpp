#include "accounting/UnContasContabeis.h"

#include "fiscal/UnLeitoresFiscais.h"
#include "platform/core/Messages.h"
#include "platform/db/Keys.h"
#include "platform/db/Sql.h"
#include "platform/db/Connection.h"
#include "products/UnPlanilhaEntrada.h"
#include "shared/MainConnection.h"
#include "shared/UnCampoFixo.h"
#include "shared/UnProgressoGeral.h"
#include "shared/UnValoresPessoa.h"

#include <QFileInfo>

namespace accounting {

namespace {

using platform::ui::Icon;

// Cells of the list, counted from 0: the company's CNPJ at D2, the title at
// A5, the column title at A7, then one person a row from A8 (account) and
// L8 (document).
constexpr int kLinhaCnpj = 1, kColunaCnpj = 3, kLinhaTitulo = 4, kLinhaColuna = 6, kPrimeiraLinha = 7;
constexpr int kColunaConta = 0, kColunaDocumento = 11;

const QString kClientes = QStringLiteral("RELAÇÃO DE CLIENTES");
const QString kFornecedores = QStringLiteral("RELAÇÃO DE FORNECEDORES");

QString documentoCelula(const products::PlanilhaEntrada& p, int linha, int coluna)
{
    const products::CelulaEntrada c = p.celula(linha, coluna);
    return DocumentoListaContabil(c.texto.trimmed(), c.tipo == products::CelulaEntrada::Tipo::Numero);
}

}  // namespace

QString DocumentoListaContabil(const QString& texto, bool numero)
{
    QString doc = SomenteLetrasNumeros(texto.trimmed()).toUpper();
    if (numero && !doc.isEmpty())
        doc = doc.rightJustified(doc.size() <= 11 ? 11 : 14, QLatin1Char('0'));
    return doc;
}

void ValidaArquivoContasContabeis(const QString& arquivo)
{
    if (arquivo.trimmed().isEmpty())
        platform::ui::refuse(QStringLiteral("Informe o arquivo a ser importado."), Icon::Error);
    if (!QFileInfo(arquivo).isFile())
        platform::ui::refuse(QStringLiteral("Não foi possivel encontrar o arquivo ") + arquivo);
}

ListaContasContabeis LeListaContasContabeis(const QString& arquivo)
{
    const products::PlanilhaEntrada p = products::LePlanilhaEntrada(
        arquivo, QStringLiteral("O sistema não conseguiu abrir o Arquivo ") + arquivo);
    if (p.texto(kLinhaColuna, 0).trimmed() != QStringLiteral("Conta"))
        platform::ui::refuse(QStringLiteral("Este arquivo não está no padrão do sistema de contabilidade Domínio"), Icon::Error);
    ListaContasContabeis lista;
    lista.titulo = p.texto(kLinhaTitulo, 0).trimmed().toUpper();
    if (!lista.titulo.contains(kClientes) && !lista.titulo.contains(kFornecedores))
        platform::ui::refuse(QStringLiteral("Não foi possível identificar o tipo de arquivo a ser lido"), Icon::Error);
    const QString cnpj = documentoCelula(p, kLinhaCnpj, kColunaCnpj);
    if (cnpj.isEmpty() || RetornaCategoriaEmpresaCNPJ(cnpj) != QStringLiteral("S"))
        platform::ui::refuse(QStringLiteral("Não foi possível identificar a Nossa Zodurad neste arquivo"), Icon::Error);
    lista.idEmpresa = RetornaIDPessoaPorCNPJ(cnpj);
    lista.nomeEmpresa = RetornaNomePesquisaPorCNPJ(cnpj);
    lista.tipo = lista.titulo.contains(kClientes) ? TipoListaContabil::Clientes : TipoListaContabil::Fornecedores;
    for (int linha = kPrimeiraLinha; linha < p.linhas(); ++linha) {
        LinhaContaContabil l{documentoCelula(p, linha, kColunaDocumento), p.texto(linha, kColunaConta).trimmed()};
        if (!l.documento.isEmpty() && !l.conta.isEmpty())
            lista.linhas.push_back(l);
    }
    return lista;
}

int AtualizaContasContabeis(const ListaContasContabeis& lista)
{
    using platform::db::Transaction;
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    const QString atualiza = lista.tipo == TipoListaContabil::Clientes
        ? QStringLiteral("update cad_pessoa_contabil set cd_conta_contabil_cliente = :conta where id_pessoa = :pessoa and id_empresa = :empresa")
        : QStringLiteral("update cad_pessoa_contabil set cd_conta_contabil_fornecedor = :conta where id_pessoa = :pessoa and id_empresa = :empresa");
    int atualizadas = 0;
    MostraProgressoGeral();
    IniciaProgressoGeral(QStringLiteral("Aguarde ..."), QStringLiteral("Atualizando as Contas Contábeis... ..."),
                         QStringLiteral("Aguarde o processamento..."), 0, int(lista.linhas.size()));
    struct Fecha {
        ~Fecha() { FechaProgressoGeral(); }
    } fecha;
    for (const LinhaContaContabil& l : lista.linhas) {
        QList<int> pessoas;
        for (platform::db::Rows r = platform::db::open(
                 tr, QStringLiteral("select id_pessoa from cad_pessoa where no_cnpj_cpf = :doc"), {{"doc", l.documento}});
             !r.eof(); r.next())
            pessoas << r[0].asInteger();
        for (const int pessoa : pessoas) {
            const platform::db::Params chave{{"pessoa", pessoa}, {"empresa", lista.idEmpresa}};
            qint64 id = platform::db::scalarOr<qint64>(
                tr, QStringLiteral("select first 1 id_pessoa_contabil from cad_pessoa_contabil"
                                   " where id_pessoa = :pessoa and id_empresa = :empresa order by id_pessoa_contabil"),
                chave, 0);
            if (id == 0) {
                id = platform::db::nextKey(tr, QStringLiteral("GEN_CAD_PESSOA_CONTABIL_ID"));
                platform::db::exec(tr, QStringLiteral("insert into cad_pessoa_contabil (id_pessoa_contabil, id_pessoa, id_empresa)"
                                                      " values (:id, :pessoa, :empresa)"),
                                   {{"id", id}, {"pessoa", pessoa}, {"empresa", lista.idEmpresa}});
            }
            platform::db::exec(tr, atualiza, {{"conta", l.conta}, {"pessoa", pessoa}, {"empresa", lista.idEmpresa}});
            ++atualizadas;
        }
        IncrementaProgressoGeral();
    }
    tr.commit();
    return atualizadas;
}

people::ItensLista ListaNaturezasConta(platform::db::Transaction& tr)
{
    return people::ItensDaConsulta(tr, QStringLiteral("select cd_opcao_tabela, ds_opcao_tabela from tab_opcao_tabela"
                                                      " where id_tabela = 85 order by ds_opcao_tabela"));
}

people::ItensLista ListaInformacoesContabeis(platform::db::Transaction& tr)
{
    return people::ItensDaConsulta(tr, QStringLiteral("select id_informacao_contabil, ds_informacao_contabil"
                                                      " from fix_informacao_contabil order by ds_informacao_contabil"));
}

}  // namespace accounting
