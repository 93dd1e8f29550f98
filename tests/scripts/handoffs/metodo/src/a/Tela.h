class Tela : public QWidget {
    Q_OBJECT
public:
    void OpcaoMenu(int pessoa, int opcao);
public slots:
    void pesquisa();
};
